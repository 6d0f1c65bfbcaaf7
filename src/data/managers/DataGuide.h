#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

using GuideData = DRGuide;

/// The tutorial steps.
class DataGuide final : public DataBase {
public:
    const GuideData* GetGuideData(int id) const { return steps.Find(id); }
    /// The steps of a group, and those that wait for it, in table order.
    std::vector<const GuideData*> GetGroupSteps(int group) const;
    std::vector<const GuideData*> GetStepsAfterGroup(int group) const;

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<GuideData> steps;
};

} // namespace Orbek::Data
