/*
 * Sells four upgrades of one kind of unit for food and keeps their buttons, prices and values
 * current. UpdateUnitInfo starts a kind with zeroed counts; a tap or a hold then runs Buy, which
 * pays, raises the count, recomputes the numbers and announces the result with events. The cell
 * does not subtract food itself: it fires a negative food drop and takes the new sum from a food
 * event. Food, army size and the free offer arrive as events and feed the CanBuy test, which Buy
 * and RefreshButtons share.
 */
#include "screens/hud/UIBattleUnitUpgradeInfoCell.h"

#include "core/assets/LoadCaches.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIBtnHold.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/DataUnit.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Guide.h"
#include "screens/common/PriceColor.h"
#include "screens/rewards/CurrencyIcons.h"
#include "services/analytics/TDTracking.h"

#include <cmath>

namespace Orbek {
namespace {

struct Column {
    /// What the names of the column's nodes start with.
    std::string_view name;
    float firstPrice;
    // Applied once for each paid upgrade: the first kind's Unit button asks 3, then 4.2, then
    // 5.88.
    float priceGrowth;
};

/// In the order of `AttrUpgradeType`.
constexpr std::array<Column, 4> Columns{
    {{"Unit", 3, 1.4f}, {"Power", 4, 1.48f}, {"Health", 5, 1.48f}, {"AtkSpd", 6, 1.62f}}};

/// Each kind that a run unlocks is this much dearer, and this much stronger, than the one before.
constexpr float PricePerUnlock = 25;
constexpr float StrengthPerUnlock = 10;

float Raised(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}

/// The product of what cards, workshop and research give one kind of unit.
class LastingBonuses {
public:
    LastingBonuses(const Data::DataPlayer& player, int unitId)
        : sources{player.GetEffectsFromCard(), player.GetEffectsFromWorkshop(),
                  player.GetEffectsFromResearch().ValueOr(unitId, {})} {}

    // A factor of 0 counts as no bonus. Multiplying by it would wipe out the attribute instead of
    // leaving it unchanged.
    float Apply(float value, EnumEffectType type) const {
        for (const EffectDictionary& effects : sources)
            if (const float factor = effects.ValueOr(type, {}).value; factor != 0)
                value *= factor;
        return value;
    }

private:
    std::array<EffectDictionary, 3> sources;
};

void Bounce(Node& node) {
    node.SetLocalScale(1.35f);
    Tween::Scale(node, 1, 0.15f).Unscaled().Play(node.WhileAlive());
}

} // namespace

// The first kind gets 1, the second 10, the third 100. Counting starts at 1; a 0 would give a
// tenth.
float UIBattleUnitUpgradeInfoCell::StrengthOf(int unlockUnitNum) {
    return Raised(StrengthPerUnlock, unlockUnitNum - 1);
}

void UIBattleUnitUpgradeInfoCell::Configure(const Properties& properties) {
    shortOfFoodSprite = Sprite::Resolve(properties.Get<std::string>("shortOfFoodSprite"));
    properties.Read("powerNumAddition", powerNumAddition);
    properties.Read("healthNumAddition", healthNumAddition);
    properties.Read("atkSpeedNumAddition", atkSpeedNumAddition);
}

void UIBattleUnitUpgradeInfoCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        Upgrade& upgrade = upgrades[i];
        const std::string name(Columns[i].name);
        // The enum's number doubles as the index into Columns and upgrades, and UpgradeOf relies
        // on it too, so all of them must keep one order.
        upgrade.type = static_cast<AttrUpgradeType>(i);
        widgets.Bind(upgrade.button, name + "UpgradeInfo");
        widgets.Bind(upgrade.valueText, name + "Num");
        widgets.Bind(upgrade.priceText, name + "Price");

        // The captured reference points into a member array of fixed size, so it stays valid as
        // long as the cell does.
        const auto buy = [this, &upgrade] { Buy(upgrade); };
        upgrade.button->clicked.Connect(WhileAlive(), buy);
        widgets.Get<UIBtnHold>(name + "UpgradeInfo").SetHoldBtn(buy, UIBtnHold::RepeatSeconds);
    }
}

// Paired with UnSubscribeAll in OnDeactivate, so a cell that is switched on again does not handle
// an event twice.
void UIBattleUnitUpgradeInfoCell::OnActivate() {
    using Cell = UIBattleUnitUpgradeInfoCell;
    events.Subscribe(this, &Cell::OnFreeUpgradeUnit);
    events.Subscribe(this, &Cell::OnOurUnitNumChange);
    events.Subscribe(this, &Cell::OnOurUnitMaxNumChange);
    events.Subscribe(this, &Cell::OnFoodChange);
    events.Subscribe<RefreshUnitPowerLevelCellEventArgs>(this, &Cell::OnPassLevel);
}

// Must run before a purchase or a passed level, since both read unitData. The unlock number is set
// first because RefreshNumbers works out prices and values from it, and the unit count is cleared
// before RefreshArmyFull looks at it.
void UIBattleUnitUpgradeInfoCell::UpdateUnitInfo(const Data::UnitData& unit, int unlockUnitNum) {
    unitData = &unit;
    curUnitUnlockNum = unlockUnitNum;
    ourUnitNum = 0;

    const LastingBonuses bonuses(Player(), unit.Id);
    UpgradeOf(AttrUpgradeType::Power).baseValue = bonuses.Apply(unit.BasePower, EnumEffectType::Attack);
    UpgradeOf(AttrUpgradeType::Health).baseValue = bonuses.Apply(unit.BaseHealth, EnumEffectType::MaxHealth);
    UpgradeOf(AttrUpgradeType::AtkSpeed).baseValue = bonuses.Apply(unit.BaseAttackSpeed, EnumEffectType::AttackSpeed);
    for (Upgrade& upgrade : upgrades) {
        upgrade.upgradeTime = 0;
        upgrade.freeUpgradeTime = 0;
        RefreshNumbers(upgrade);
    }

    SetLocalText(GetNode().Find<Label>("UnitInfo/UnitName"), unit.Name());
    GetNode()
        .Find<Image>("UnitInfo/UnitIcon")
        ->SetSprite(SpriteLoadManage::Sprite("UnitIcon", fmt::format("ui_unit_{0}", unit.Id)));
    if (isFreeUpgrade)
        SetFreeUpgrade(false);
    RefreshArmyFull();
}

// Free upgrades are left out, so they never make the next one dearer. For the run's second kind,
// Power with three upgrades, one of them free, costs 25 * 4 * 1.48^2 = 219.04.
BIorF UIBattleUnitUpgradeInfoCell::GetUpgradeCost(AttrUpgradeType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index >= upgrades.size())
        return BIorF(0);
    const Column& column = Columns[index];
    const int paidUpgrades = upgrades[index].upgradeTime - upgrades[index].freeUpgradeTime;
    return BIorF(Raised(PricePerUnlock, curUnitUnlockNum - 1) * column.firstPrice *
                 Raised(column.priceGrowth, paidUpgrades));
}

void UIBattleUnitUpgradeInfoCell::SetFreeUpgrade(bool isFree) {
    Log::Info("SetFreeUpgrade: {0}", isFree ? "True" : "False");
    isFreeUpgrade = isFree;
    for (const Upgrade& upgrade : upgrades) {
        const Node& button = upgrade.button->GetNode();
        button.Find("FreeUpgrade")->SetActive(isFree);
        button.Find("UpgradePrice")->SetActive(!isFree);
    }
    RefreshButtons();
}

// Power and health carry the strength of the unlock; attack speed does not. With a
// powerNumAddition of 1.22, two Power upgrades on the run's second kind give 10 * 1.22^2 = 14.884.
float UIBattleUnitUpgradeInfoCell::SentValue(const Upgrade& upgrade) const {
    switch (upgrade.type) {
    case AttrUpgradeType::Power:
        return StrengthOf(curUnitUnlockNum) * Raised(powerNumAddition, upgrade.upgradeTime);
    case AttrUpgradeType::Health:
        return StrengthOf(curUnitUnlockNum) * Raised(healthNumAddition, upgrade.upgradeTime);
    case AttrUpgradeType::AtkSpeed:
        return Raised(atkSpeedNumAddition, upgrade.upgradeTime);
    case AttrUpgradeType::Unit:
        break;
    }
    // Only Unit gets here. It counts from 1, so the row shows 1 before anything has been bought.
    return static_cast<float>(upgrade.upgradeTime + 1);
}

// A full army blocks the Unit button alone, and a free upgrade does not lift that block.
bool UIBattleUnitUpgradeInfoCell::CanBuy(const Upgrade& upgrade) const {
    return CanPay(upgrade) && !(upgrade.type == AttrUpgradeType::Unit && IsArmyFull());
}

void UIBattleUnitUpgradeInfoCell::Buy(Upgrade& upgrade) {
    // Played before the check, so a refused press clicks as well.
    SoundExtension::PlaySound(EnumSound::button);
    if (!CanBuy(upgrade))
        return;
    // Paying comes first, while upgrade.price is still the price on show. The count rises next,
    // because RefreshNumbers and SentValue both derive their results from it.
    Pay(upgrade);
    ++upgrade.upgradeTime;
    RefreshNumbers(upgrade);
    Bounce(upgrade.valueText->GetNode());

    const bool isUnit = upgrade.type == AttrUpgradeType::Unit;
    // A bought unit is sent to the field at once, and the upgrade event follows as it does for the
    // other rows. The false marks the troop as the player's own.
    if (isUnit)
        GameEntry::Event().Fire<SendTroopEventArgs>(this, unitData->Id, false);
    GameEntry::Event().Fire<BattleUnitUpgradeEventArgs>(this, unitData->Id, upgrade.type, SentValue(upgrade));
    if (isUnit)
        Guide::Complete(this, GuideStep::SummonUnit);
}

// A free upgrade raises freeUpgradeTime here and upgradeTime in Buy, so the number of paid ones,
// and with it the price, stays the same.
void UIBattleUnitUpgradeInfoCell::Pay(Upgrade& upgrade) {
    if (!isFreeUpgrade)
        return FoodDecrease(upgrade.price);
    ++upgrade.freeUpgradeTime;
    // There is one free upgrade between all the rows.
    GameEntry::Event().Fire<BattleFormUnitFreeUpgradeEventArgs>(this, false);
    // Switches this row back directly, whenever its own handler gets the event just fired.
    SetFreeUpgrade(false);
}

// Spending is a food drop with a negative amount, so it reaches the tallies by the same route as
// food that is won.
void UIBattleUnitUpgradeInfoCell::FoodDecrease(const BIorF& price) const {
    GameEntry::Event().Fire<FoodDropEventArgs>(this, -price, Vec2(0.0f));
}

void UIBattleUnitUpgradeInfoCell::RefreshNumbers(Upgrade& upgrade) {
    upgrade.price = GetUpgradeCost(upgrade.type);
    upgrade.priceText->SetText(IntStringUtility::BigIntegerToString02(upgrade.price.bi()));
    upgrade.valueText->SetText(upgrade.type == AttrUpgradeType::Unit
                                   ? IntStringUtility::IntToString(upgrade.upgradeTime + 1)
                                   : IntStringUtility::BIorFToString3(BIorF(upgrade.baseValue * SentValue(upgrade))));
}

// The price colour follows food alone, while the button also obeys the army limit: a full army can
// disable Unit without marking its price as too high.
void UIBattleUnitUpgradeInfoCell::RefreshButtons() {
    for (const Upgrade& upgrade : upgrades) {
        upgrade.button->SetInteractable(CanBuy(upgrade));
        upgrade.priceText->SetColor(PriceColor(CanPay(upgrade), AlertColor));
    }
}

void UIBattleUnitUpgradeInfoCell::RefreshArmyFull() {
    const bool isFull = IsArmyFull();
    Button& button = *UpgradeOf(AttrUpgradeType::Unit).button;
    const Node& node = button.GetNode();
    node.Find<Image>("UpgradePrice/Icon")
        ->SetSprite(isFull ? SpriteLoadManage::Sprite("BattleForm", "icon_darou_hui") : CurrencyIcon(ItemType::Food));
    // A full army greys the button; lack of food darkens it, as it does the other three.
    button.SetDisabledSprite(isFull ? SpriteLoadManage::Sprite("BattleForm", "zdjm_anniu_shen_hui")
                                    : shortOfFoodSprite);
    node.Find<Image>("FreeUpgrade")->SetGray(isFull);
    RefreshButtons();
}

void UIBattleUnitUpgradeInfoCell::OnOurUnitNumChange(const BattleFormOurUnitNumEventArgs& event) {
    const bool wasFull = IsArmyFull();
    ourUnitNum = event.OurUnitNum;
    // The button's look changes only when the limit is crossed. With a limit of 20, going from 19
    // to 20 refreshes it, and 18 to 19 does not.
    if (IsArmyFull() != wasFull)
        RefreshArmyFull();
}

void UIBattleUnitUpgradeInfoCell::OnOurUnitMaxNumChange(const BattleFormOurUnitMaxNumChangeEventArgs& event) {
    ourUnitMaxNum = event.OurUnitMaxNum;
    RefreshArmyFull();
}

void UIBattleUnitUpgradeInfoCell::OnFoodChange(const BattleFoodChangeEventArgs& event) {
    currentFoodNum = event.CurrentFoodNumSum;
    RefreshButtons();
}

void UIBattleUnitUpgradeInfoCell::OnPassLevel() {
    TDTracking::Instance().passLevelOurUnitPowerLevelEvent(
        {.unitId = unitData->Id,
         .unitName = unitData->Name(),
         .unit_sum_levelup = UpgradeOf(AttrUpgradeType::Unit).upgradeTime,
         .unit_attack_levelup = UpgradeOf(AttrUpgradeType::Power).upgradeTime,
         .unit_hp_levelup = UpgradeOf(AttrUpgradeType::Health).upgradeTime,
         .unit_speed_levelup = UpgradeOf(AttrUpgradeType::AtkSpeed).upgradeTime});
}

} // namespace Orbek
