#pragma once

#include "progression/dungeons/ResearchRow.h"

#include <vector>

namespace Orbek {

class ScrollView;
class Toggle;

namespace Data {
class DataPlayer;
}

/// The research page of the dungeon tab: a toggle for each kind of unit, and the chain of the one that is chosen.
/// It must last as long as the form whose widgets it listens to.
class ResearchPage {
public:
    ResearchPage(const UIBehavior& widgets, Data::DataPlayer& player);
    ResearchPage(const ResearchPage&) = delete;
    ResearchPage& operator=(const ResearchPage&) = delete;

    void SelectFirstUnit();
    /// Fills the rows with a unit's chain. The list returns to its top unless an upgrade is the reason.
    void SetUnitUpgradeInfo(int unitId, bool isUnitUpgrade);

    Button& FirstButton() const { return rows.front().UpgradeButton(); }

private:
    void OnUnitChosen(int unitId);
    void OnUpgradeUnitAttrClick(ResearchRow& row);

    Data::DataPlayer& dataPlayer;
    const Data::DataLevel& dataLevel;
    std::vector<Toggle*> researchUnitToggles;
    ScrollView& unitUpgradeScrollRect;
    std::vector<ResearchRow> rows;
};

} // namespace Orbek
