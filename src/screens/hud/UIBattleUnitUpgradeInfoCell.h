#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"

#include <array>

namespace Orbek {

class Button;
class Label;
struct Sprite;

namespace Data {
struct UnitData;
}

/// One kind of unit in the head-up display, with the four things that food buys for it: one more unit, power, health
/// and attack speed.
class UIBattleUnitUpgradeInfoCell final : public Component {
public:
    /// The factor on the power and the health of the kind that a run unlocks as its `unlockUnitNum`th.
    static float StrengthOf(int unlockUnitNum);

    /// Starts the row afresh for a kind. `unlockUnitNum` is 1 for the run's first kind.
    void UpdateUnitInfo(const Data::UnitData& unit, int unlockUnitNum);

    BIorF GetUpgradeCost(AttrUpgradeType type) const;
    /// Shows the free marks in place of the prices, or the prices again.
    void SetFreeUpgrade(bool isFree);

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { events.UnSubscribeAll(); }

private:
    /// One of the four buttons, and what has been bought with it in this run.
    struct Upgrade {
        AttrUpgradeType type{};
        Button* button = nullptr;
        Label* valueText = nullptr;
        Label* priceText = nullptr;
        /// The attribute with the lasting bonuses, before anything that this run adds.
        float baseValue = 0;
        /// Free ones included.
        int upgradeTime = 0;
        int freeUpgradeTime = 0;
        BIorF price;
    };

    Upgrade& UpgradeOf(AttrUpgradeType type) { return upgrades[static_cast<std::size_t>(type)]; }
    /// What the battle is told: the number of units bought, or the factor on an attribute.
    float SentValue(const Upgrade& upgrade) const;
    bool IsArmyFull() const { return ourUnitNum >= ourUnitMaxNum; }
    bool CanPay(const Upgrade& upgrade) const { return isFreeUpgrade || currentFoodNum.f >= upgrade.price.f; }
    bool CanBuy(const Upgrade& upgrade) const;

    void Buy(Upgrade& upgrade);
    void Pay(Upgrade& upgrade);
    void FoodDecrease(const BIorF& price) const;

    void RefreshNumbers(Upgrade& upgrade);
    void RefreshButtons();
    void RefreshArmyFull();

    void OnFreeUpgradeUnit(const BattleFormUnitFreeUpgradeEventArgs& event) { SetFreeUpgrade(event.CanFreeUpgrade); }
    void OnOurUnitNumChange(const BattleFormOurUnitNumEventArgs& event);
    void OnOurUnitMaxNumChange(const BattleFormOurUnitMaxNumChangeEventArgs& event);
    void OnFoodChange(const BattleFoodChangeEventArgs& event);
    void OnPassLevel();

    /// What each upgrade multiplies its attribute by.
    float powerNumAddition = 1.22f;
    float healthNumAddition = 1.18f;
    float atkSpeedNumAddition = 1.05f;
    const Sprite* shortOfFoodSprite = nullptr;

    /// In the order of `AttrUpgradeType`.
    std::array<Upgrade, 4> upgrades;
    const Data::UnitData* unitData = nullptr;
    int curUnitUnlockNum = 1;
    int ourUnitNum = 0;
    int ourUnitMaxNum = 20;
    BIorF currentFoodNum;
    bool isFreeUpgrade = false;
    EventSubscriber events;
};

} // namespace Orbek
