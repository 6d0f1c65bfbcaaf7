/*
 * Connects the unit toggles and the upgrade buttons to the list of research rows. Choosing a unit
 * fills the rows with its chain, and a click on a row buys through Research and then fills them
 * again. The handlers capture this page and its rows by address, so neither may move while the
 * form lives.
 */
#include "progression/dungeons/ResearchPage.h"

#include "core/forms/UIBehavior.h"
#include "core/sound/SoundExtension.h"
#include "data/managers/Managers.h"
#include "data/profile/DataPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/dungeons/Research.h"
#include "screens/common/Guide.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

std::string UnitName(int unitId) {
    const Data::UnitData* unit = Data::Units().GetUnitData(unitId);
    return unit ? unit->Name() : std::string();
}

} // namespace

ResearchPage::ResearchPage(const UIBehavior& widgets, Data::DataPlayer& player)
    : dataPlayer(player), dataLevel(Data::Levels()),
      researchUnitToggles(widgets.Get<Node>("units").GetComponentsInChildren<Toggle>()),
      unitUpgradeScrollRect(widgets.Get<ScrollView>("unit_upgrade_area")) {
    const Lifetime formLifetime = widgets.GetNode().WhileAlive();
    for (Toggle* toggle : researchUnitToggles) {
        // Unit ids start at 1 and follow the order of the toggles in the scene: the first child
        // stands for unit 1. Reordering the nodes would change which chain each toggle opens.
        toggle->changed.Connect(formLifetime, [this, unitId = toggle->GetNode().SiblingIndex() + 1](bool isOn) {
            if (isOn)
                OnUnitChosen(unitId);
        });
    }
    for (const auto& area : widgets.Get<Node>("unit_upgrade_info").Children())
        rows.emplace_back(*area);
    // Connected in a second loop, after all rows exist, because growing the vector could move them
    // and leave the captured references dangling. For the same reason no row may be added later.
    for (ResearchRow& row : rows)
        row.UpgradeButton().clicked.Connect(formLifetime, [this, &row] { OnUpgradeUnitAttrClick(row); });
}

// Only turns the toggle on; the rows are filled by OnUnitChosen through its changed signal. There
// must be at least one toggle.
void ResearchPage::SelectFirstUnit() {
    researchUnitToggles.front()->SetOn(true);
}

void ResearchPage::SetUnitUpgradeInfo(int unitId, bool isUnitUpgrade) {
    // A unit that the Research table leaves out shows no entries; the page has room for so many.
    static const OrderedMap<int, bool> none;
    const OrderedMap<int, bool>* chain = dataPlayer.userData.unitUpgradeDic.Find(unitId);
    std::size_t shown = 0;
    for (const auto& [researchId, isResearched] : chain ? *chain : none) {
        if (shown == rows.size())
            break;
        ResearchRow& row = rows[shown++];
        // The count already includes this row, so in a chain of three the third row is the last
        // and loses its arrow. If the rows run out first, the final row keeps its arrow, since
        // more entries follow.
        row.Show(*dataLevel.GetResearchData(researchId), dataPlayer.userData, dataLevel, shown == chain->size());
    }
    for (std::size_t i = shown; i < rows.size(); ++i)
        rows[i].Hide();
    if (!isUnitUpgrade)
        unitUpgradeScrollRect.SetNormalizedPosition(1.0f);
}

void ResearchPage::OnUnitChosen(int unitId) {
    SoundExtension::PlaySound(EnumSound::button);
    SetUnitUpgradeInfo(unitId, false);
    TDTracking::Instance().OpenLabelPageEvent("researchPage" + UnitName(unitId));
}

void ResearchPage::OnUpgradeUnitAttrClick(ResearchRow& row) {
    SoundExtension::PlaySound(EnumSound::Levelup_2);
    const Data::ResearchData& entry = row.Entry();
    if (!Research::Buy(dataPlayer, entry))
        return;
    // Read after the purchase, so the new level is reported: 1 for an entry just unlocked.
    TDTracking::Instance().ResearchUpgradeEvent(UnitName(entry.UnitId), entry.Title(),
                                                Research::LevelOf(dataPlayer.userData, entry.Id));
    // Redraws the whole chain, not just this row, because a new level can open the next entry and
    // the spent bottles affect what the other rows can afford.
    SetUnitUpgradeInfo(entry.UnitId, true);
    row.Sparkle();
    Guide::Complete(this, GuideStep::ResearchShow);
}

} // namespace Orbek
