#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"
#include "core/events/ScreenEvents.h"

namespace Orbek {

class Image;
class Label;
class UIBehavior;

namespace Data {
struct UserData;
}

/// The four counters at the top of the main form. They follow the profile, and during a run the first two follow the
/// run's tallies instead.
class CurrencyBar {
public:
    CurrencyBar(const UIBehavior& widgets, const Data::UserData& profile);

    void Open();
    void Close() { events.UnSubscribeAll(); }

    /// Every counter from the profile, with coins in the first.
    void ShowProfile();
    /// These two choose what the first counter holds.
    void ShowCoins();
    void ShowRedBottles();

    void BeginRun(LevelType levelType, float startFood);
    void EndRun();

private:
    struct Slot {
        Image* icon;
        Label* amount;
    };

    /// Stands in for a slot while a reward flies to it.
    struct FlyCounter {
        Node* resting;
        Node* display;
        Label* amount;

        void SetShown(bool shown) const;
    };

    void OnPlayerCoinChange();
    void OnPlayerRedBottleChange();
    void OnPlayerDiamondChange();
    void OnPlayerAdTicketChange();
    void OnPlayerDungeonKeyChange();
    void OnBattleCoinChange(const BattleCoinChangeEventArgs& event);
    void OnBattleRedBottleChange(const BattleRedBottleChangeEventArgs& event);
    void OnBattleFoodChange(const BattleFoodChangeEventArgs& event);
    void OnAwardIconChange(const MainFormAwardIconChangeEventArgs& event);
    void OnShopItemUIChange(const ItemUIChangeEventArgs& event);
    void OnCoinItemUIChange(const ItemUIChangeEventArgs2& event);
    const FlyCounter* FlyCounterOf(ItemType itemType) const;

    const Data::UserData& profile;
    /// Coins, red bottles or the run's food.
    Slot coin;
    /// Gems, or the run's coins or red bottles.
    Slot gem;
    Label& tickets;
    Label& keys;
    FlyCounter flyingCoins;
    FlyCounter flyingGems;
    FlyCounter flyingRedBottles;
    bool inRun = false;
    EventSubscriber events;
};

} // namespace Orbek
