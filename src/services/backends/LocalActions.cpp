#include "services/backends/LocalActions.h"

#include "engine/platform/DataDirectory.h"

#include <fstream>

namespace Orbek {

std::future<std::string> LocalActions::CheckDependencies() {
    return std::async(std::launch::async, [path = DataDirectory::File(JournalFile)]() -> std::string {
        return std::ofstream(path, std::ios::app) ? "" : path.string() + " cannot be written";
    });
}

} // namespace Orbek
