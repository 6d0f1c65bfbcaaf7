/*
 * Keeps the running totals of food, coins and red bottles, and fires an event with the new total
 * after each change.
 */
#include "screens/hud/RunTallies.h"

#include "core/events/BattleEvents.h"
#include "core/startup/GameEntry.h"

namespace Orbek {

void RunTallies::AddFood(const BIorF& amount) {
    battleFoodGot += amount;
    // Spending 2.4 of 3 leaves 0.6, which becomes 0, as does a negative rest. Done before the
    // announcement, so listeners never see the fraction.
    if (battleFoodGot.f < 1)
        battleFoodGot = BIorF(0);
    AnnounceFood();
}

void RunTallies::AddCoins(const BIorF& amount) {
    battleCoinGot += amount;
    AnnounceCoins();
}

void RunTallies::AddRedBottles(int amount) {
    battleRedBottleGot += amount;
    AnnounceRedBottles();
}

void RunTallies::Announce(LevelType levelType) const {
    // Coins belong to the main line; the other types show red bottles instead.
    if (levelType == LevelType::MainLine)
        AnnounceCoins();
    else
        AnnounceRedBottles();
    AnnounceFood();
}

void RunTallies::AnnounceFood() const {
    GameEntry::Event().Fire<BattleFoodChangeEventArgs>(this, battleFoodGot);
}

void RunTallies::AnnounceCoins() const {
    GameEntry::Event().Fire<BattleCoinChangeEventArgs>(this, battleCoinGot);
}

void RunTallies::AnnounceRedBottles() const {
    GameEntry::Event().Fire<BattleRedBottleChangeEventArgs>(this, battleRedBottleGot);
}

} // namespace Orbek
