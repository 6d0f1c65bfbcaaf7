/*
 * Builds the all-false flag maps of a new record and trims its start times.
 */
#include "data/profile/UserData.h"

namespace Orbek::Data {
namespace {

template <class Enum>
OrderedMap<Enum, bool> AllFalse(Enum first, Enum last) {
    OrderedMap<Enum, bool> flags;
    // `last` is included; a value added to the enum beyond it gets no entry.
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
        flags.Add(static_cast<Enum>(value), false);
    return flags;
}

} // namespace

UserFields::FunctionFlags UserFields::NoFunctions() {
    return AllFalse(EnumFunction::None, EnumFunction::Dungeon_Unlock);
}

OrderedMap<GuideStep, bool> UserFields::NoGuideSteps() {
    return AllFalse(GuideStep::Battle, GuideStep::ResearchShow);
}

void KeepLastVisitStamps(std::vector<std::int64_t>& stamps) {
    // Of 1003 stamps the first three go; with fewer than the limit, the subtraction would point
    // before the beginning.
    if (stamps.size() > MaxVisitStamps)
        stamps.erase(stamps.begin(), stamps.end() - MaxVisitStamps);
}

} // namespace Orbek::Data
