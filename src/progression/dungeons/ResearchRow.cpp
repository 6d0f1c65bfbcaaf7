/*
 * Draws one research entry into a fixed set of widgets. Show takes the state and level from
 * Research and derives from them the texts, the price, and which of cover, lock and button
 * appears. The row keeps a pointer to the entry, not a copy, so the entry must outlive its use
 * here; ShowPrice and Entry depend on that pointer and are valid only after a first Show.
 */
#include "progression/dungeons/ResearchRow.h"

#include "core/assets/LoadCaches.h"
#include "core/forms/UIBehavior.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/DataLevel.h"
#include "data/profile/DataPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "progression/dungeons/Research.h"
#include "screens/common/PriceColor.h"

namespace Orbek {
namespace {

using Research::State;

// A researched entry describes its value at the current level, and a waiting one names the entry
// before it and the level that one needs. Covered and unlockable entries get an empty text.
std::string Describe(const Data::ResearchData& entry, State state, int level, const Data::DataLevel& dataLevel) {
    if (state == State::Researched) {
        const float value = Data::DataPlayer::GetUnitAttrBounds(entry.Id, level, dataLevel);
        return Data::FillValue(entry.Description(), IntStringUtility::FloatToString(value));
    }
    // Waiting arises only when the chain holds an entry with the previous id, so looking up that
    // id is meaningful here.
    if (state == State::Waiting) {
        return Localized(TextId::UIDungeonsForm_research_requirement_text,
                         dataLevel.GetResearchData(entry.Id - 1)->Title(), Research::UnitUnlockNeedLevel);
    }
    return {};
}

} // namespace

// Finds the area's widgets once and hands them to the private constructor, which needs them for
// every member.
ResearchRow::ResearchRow(Node& areaNode) : ResearchRow(areaNode, UIBehavior::Of(areaNode)) {}

// The widgets are held as references, so a row can be constructed by move but not assigned;
// sorting or erasing rows in a vector would not compile.
ResearchRow::ResearchRow(Node& areaNode, const UIBehavior& widgets)
    : area(areaNode), arrow(widgets.Get<Node>("UIUpgradeUnitAttrArrowCell")), title(widgets.Get<Label>("attr_name")),
      icon(widgets.Get<Image>("upgrade_icon")), levelText(widgets.Get<Label>("attr_level")),
      sparkles(widgets.Get<UIParticles>("sparkles")), description(widgets.Get<Label>("des")),
      lock(widgets.Get<Node>("lock_btn_image")), upgradeBtn(widgets.Get<Button>("upgrade_btn")),
      btnName(widgets.Get<Label>("btn_name")), priceInfo(widgets.Get<Node>("price_info")),
      price(widgets.Get<Label>("price")), maxLevelInfo(widgets.Get<Node>("max_level_info")),
      cover(widgets.Get<Node>("cover")), coverTitle(widgets.Get<Label>("cover_name")),
      coverIcon(widgets.Get<Image>("cover_icon")) {}

void ResearchRow::Show(const Data::ResearchData& shown, const Data::UserData& userData,
                       const Data::DataLevel& dataLevel, bool isLast) {
    // Set before ShowPrice, which reads the highest level through this pointer.
    entry = &shown;
    const State state = Research::StateOf(userData, shown);
    const int level = Research::LevelOf(userData, shown.Id);
    const bool isResearched = state == State::Researched;

    area.SetActive(true);
    arrow.SetActive(!isLast);
    for (Label* label : {&title, &coverTitle})
        SetLocalText(label, shown.Title());
    for (Image* image : {&icon, &coverIcon})
        image->SetSprite(SpriteLoadManage::Sprite("UpgradeIcon", shown.Icon));
    // LevelOf gives 1 for an entry that has not been researched, so 0 is shown in its place. The
    // price below still uses that 1, which makes unlocking cost Price(1), 10 bottles.
    SetLocalText(levelText, TextId::UIDungeonsForm_research_level_text, isResearched ? level : 0, shown.MaxLevel);
    SetLocalText(description, Describe(shown, state, level, dataLevel));
    SetLocalText(btnName, isResearched ? TextId::UIDungeonsForm_research_upgrade_text
                                       : TextId::UIDungeonsForm_research_unlock_text);
    ShowPrice(level, userData.redBottleNum);

    // ShowCover can switch on all the siblings of the cover, so the lock and the button get their
    // own state after it. Waiting shows the lock, Researched and Unlockable show the button, and
    // Covered shows neither.
    ShowCover(state == State::Covered);
    lock.SetActive(state == State::Waiting);
    upgradeBtn.GetNode().SetActive(isResearched || state == State::Unlockable);
}

void ResearchRow::Hide() {
    area.SetActive(false);
}

void ResearchRow::Sparkle() {
    sparkles.Play();
}

// At the highest level the price and the button's name give way to the max label, and the button
// is disabled however many bottles there are. The disabled sprite therefore has two forms, one for
// the highest level and one for too few bottles.
void ResearchRow::ShowPrice(int level, int redBottles) {
    const bool isMax = level >= entry->MaxLevel;
    const int cost = Research::Price(level);
    const bool isAffordable = redBottles >= cost;

    price.SetText(IntStringUtility::IntToString(cost));
    price.SetColor(PriceColor(isAffordable, AlertColor));
    priceInfo.SetActive(!isMax);
    btnName.GetNode().SetActive(!isMax);
    maxLevelInfo.SetActive(isMax);
    upgradeBtn.SetDisabledSprite(SpriteLoadManage::Sprite("Community", isMax ? "ui_anniu_lan_max" : "ui_anniu_hui"));
    upgradeBtn.SetInteractable(!isMax && isAffordable);
}

void ResearchRow::ShowCover(bool isCovered) {
    // The comparison makes the cover and its siblings exclusive: when covered, only the cover is
    // active; otherwise the cover is off and all its siblings are on.
    for (const auto& part : cover.Parent()->Children())
        part->SetActive((part.get() == &cover) == isCovered);
}

} // namespace Orbek
