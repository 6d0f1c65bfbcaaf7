/*
 * Sells the locked kinds of unit during a run and keeps the head count. A press on the unlock
 * button pays food and opens UILuckyUnitForm with the locked kinds. The choice comes back as
 * ChooseUnitCellEventArgs, and only then does the kind leave lockUnitDataDic and get its row.
 * Until that event, unlockUnitNum already counts a kind that has no row. It sets both the next
 * price and the strength of the new row, so it has to go up after the payment and before the
 * choice.
 */
#include "screens/hud/UnitRoster.h"

#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/util/IntStringUtility.h"
#include "data/UnitKinds.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/ScrollView.h"
#include "screens/common/PriceColor.h"
#include "screens/hud/RunTallies.h"
#include "screens/hud/UIBattleUnitUpgradeInfoCell.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Orbek {
namespace {

constexpr float UnlockBasePrice = 250;
constexpr float ScrollSeconds = 0.4f;

const Data::UnitData& UnitOf(EnumUnit kind) {
    return *Data::Units().GetUnitData(static_cast<int>(kind));
}

float UnitCap() {
    const auto maxUnit = [](const EffectDictionary& effects) {
        return effects.ValueOr(EnumEffectType::MaxUnit, {}).value;
    };
    const Data::DataPlayer& player = Player();
    return maxUnit(player.GetEffectsFromWorkshop()) + std::trunc(maxUnit(player.GetEffectsFromCard()));
}

} // namespace

UnitRoster::UnitRoster(const UGuiForm& form, RunTallies& runTallies, const ObjectTemplate& upgradeRowTemplate)
    : hud(form), tallies(runTallies), rowTemplate(upgradeRowTemplate),
      scrollView(form.Widgets().Get<ScrollView>("upgrade_scroll")), rows(form.Widgets().Get<Node>("Upgrade")),
      unlockButton(form.Widgets().Get<Button>("UnlockNewUnitButton")),
      unlockPriceText(form.Widgets().Get<Label>("UnlockNeedNum")),
      armyNumText(form.Widgets().Get<Label>("ArmyNumText")), unitMaxNum(UnitCap()) {
    // Filled before ShowUnlockOffer runs, which hides the button when nothing is locked.
    for (const EnumUnit kind : UnitKinds)
        if (kind != FirstUnitKind)
            lockUnitDataDic.Add(static_cast<int>(kind), &UnitOf(kind));
    AnnounceUnitCap();
    GameEntry::Event().Fire<BattlingFormUnlockNewUnitEventArgs>(this, unlockUnitNum);

    hud.Widgets().Get<UIBattleUnitUpgradeInfoCell>("UIUpgradeInfoCell").UpdateUnitInfo(UnitOf(FirstUnitKind), 1);
    // The handler holds this for as long as the form is open, so the roster has to live at least
    // that long.
    unlockButton.clicked.Connect(hud.WhileOpen(), [this] { OnUnlockNewUnitBtnClick(); });
    events.Subscribe(this, &UnitRoster::OnUnlockNewUnit);
    events.Subscribe(this, &UnitRoster::OnChangeOurUnitNum);

    ShowUnitCount();
    ShowUnlockOffer();
    scrollView.SetNormalizedPosition(1.0f);
}

void UnitRoster::RefreshUnlockButton() {
    const bool isAffordable = tallies.Food().f > UnlockPrice();
    unlockButton.SetInteractable(isAffordable);
    unlockPriceText.SetColor(PriceColor(isAffordable, AlertColor));
}

void UnitRoster::RemoveUnlockedRows() {
    for (Node* row : unlockUnitList)
        row->Destroy();
    // Drops the pointers to the destroyed nodes, so a second call finds nothing to destroy.
    unlockUnitList.clear();
}

float UnitRoster::UnlockPrice() const {
    // The count starts at 1, so the first price is 250 * 10 = 2500 and the next is 25000.
    return UnlockBasePrice * std::pow(10.0f, static_cast<float>(unlockUnitNum));
}

void UnitRoster::ShowUnlockOffer() {
    unlockButton.GetNode().SetActive(!lockUnitDataDic.empty());
    unlockPriceText.SetText(IntStringUtility::IntToString(static_cast<std::int64_t>(UnlockPrice())));
    RefreshUnlockButton();
    hud.Widgets().Get<Node>("locked_units").SetActive(unlockUnitList.empty());
}

void UnitRoster::ShowUnitCount() {
    // The capped value is stored, so units above the cap are forgotten: with a cap of 10, a count
    // of 12 becomes 10, and a loss of one then shows 9.
    currentUnitNum = std::min(currentUnitNum, unitMaxNum);
    armyNumText.SetText(fmt::format("{0}/{1}", currentUnitNum, unitMaxNum));
}

void UnitRoster::AnnounceUnitCap() const {
    GameEntry::Event().Fire<BattleFormOurUnitMaxNumChangeEventArgs>(this, static_cast<int>(unitMaxNum));
}

void UnitRoster::UnlockNewUnit(const Data::UnitData& unit) {
    Node& row = rowTemplate.Instantiate(&rows);
    unlockUnitList.push_back(&row);
    // The unlock button stays last.
    row.SetSiblingIndex(rows.ChildCount() - 2);
    tallies.AnnounceFood();
    row.Child(0).GetComponent<UIBattleUnitUpgradeInfoCell>()->UpdateUnitInfo(unit, unlockUnitNum);

    EventPool& pool = GameEntry::Event();
    const float strength = UIBattleUnitUpgradeInfoCell::StrengthOf(unlockUnitNum);
    // Power and health share a strength that follows from the number of kinds paid for, while
    // attack speed is fixed at 1.
    pool.Fire<BattleUnitUpgradeEventArgs>(this, unit.Id, AttrUpgradeType::Power, strength);
    pool.Fire<BattleUnitUpgradeEventArgs>(this, unit.Id, AttrUpgradeType::Health, strength);
    pool.Fire<BattleUnitUpgradeEventArgs>(this, unit.Id, AttrUpgradeType::AtkSpeed, 1.0f);
    pool.Fire<SendTroopEventArgs>(this, unit.Id, false);
    AnnounceUnitCap();
    pool.Fire<BattlingFormUnlockNewUnitEventArgs>(this, 1);
}

void UnitRoster::ScrollToNewestRow() const {
    // The new row has to be laid out first, or the scroll would work with the content's old
    // height. Position 0 is the bottom end, where that row sits.
    RebuildLayouts();
    const auto scrollTo = [this](float position) { scrollView.SetNormalizedPosition(position); };
    Tween::Value(scrollView.NormalizedPosition(), 0, ScrollSeconds, scrollTo).Unscaled().Play(hud.WhileOpen());
}

void UnitRoster::OnUnlockNewUnitBtnClick() {
    // Paid before the count goes up, because UnlockPrice reads the count: the first purchase costs
    // 2500, not 25000.
    tallies.AddFood(BIorF(-UnlockPrice()));
    ++unlockUnitNum;
    ShowUnlockOffer();
    SoundExtension::PlaySound(EnumSound::button);
    UIExtension::OpenUIForm(EnumUIForm::UILuckyUnitForm, lockUnitDataDic);
}

void UnitRoster::OnUnlockNewUnit(const ChooseUnitCellEventArgs& event) {
    const Data::UnitData* unit = lockUnitDataDic.ValueOr(event.UnitId, nullptr);
    if (!unit)
        return;
    // Once the kind is removed, a repeated event with the same id stops at the check above. The
    // unit stays valid, as the dictionary holds only a pointer to it.
    lockUnitDataDic.Remove(event.UnitId);
    UnlockNewUnit(*unit);
    // Needed again after the purchase, since the locked kinds and the list of rows have both
    // changed: when the last kind goes, the button goes too.
    ShowUnlockOffer();
    ScrollToNewestRow();
}

void UnitRoster::OnChangeOurUnitNum(const ChangeOurUnitNumEventArgs& event) {
    // Losses stop at zero: 2 units and a change of -3 leave 0.
    currentUnitNum = std::max(0.0f, currentUnitNum + static_cast<float>(event.OurUnitNumChangedNum));
    GameEntry::Event().Fire<BattleFormOurUnitNumEventArgs>(this, static_cast<int>(currentUnitNum));
    ShowUnitCount();
}

} // namespace Orbek
