#include "bake/Steps.h"

namespace Orbek::Bake {

std::vector<Job> PlanTables(const SourceTree&) {
    return {};
}

} // namespace Orbek::Bake
