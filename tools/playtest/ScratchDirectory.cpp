/*
 * Makes a uniquely named folder for one object's lifetime and removes it afterwards.
 */
#include "playtest/ScratchDirectory.h"

#include "engine/platform/StartupError.h"

#include <cstdlib>

namespace Orbek {

ScratchDirectory::ScratchDirectory() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "orbek-bot-XXXXXX";
    // `error` is tested first, since the pattern is useless without a temporary folder.
    if (error || !mkdtemp(pattern.data()))
        throw StartupError("cannot make a temporary folder; name one with --data-dir");
    path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Orbek
