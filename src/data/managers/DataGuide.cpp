/*
 * Keeps the guide's steps and picks them out by their own group or by the group before them.
 */
#include "data/managers/DataGuide.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataGuide::OnPreload() {
    LoadDataTable("Guide");
}

void DataGuide::OnLoad() {
    steps.AddAll(GetRows<DRGuide>());
}

void DataGuide::OnUnload() {
    steps.Clear();
}

// Filters a fresh list of pointers on each call; it is empty when no step matches.
std::vector<const GuideData*> DataGuide::GetGroupSteps(int group) const {
    auto found = steps.All();
    std::erase_if(found, [&](const GuideData* step) { return step->Group != group; });
    return found;
}

std::vector<const GuideData*> DataGuide::GetStepsAfterGroup(int group) const {
    auto found = steps.All();
    std::erase_if(found, [&](const GuideData* step) { return step->PrevGroup != group; });
    return found;
}

} // namespace Orbek::Data
