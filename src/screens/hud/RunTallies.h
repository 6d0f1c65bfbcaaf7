#pragma once

#include "core/events/GameEnums.h"
#include "core/util/BIorF.h"

namespace Orbek {

/// What a run has gathered so far. Every change is announced with the new total.
class RunTallies {
public:
    const BIorF& Food() const { return battleFoodGot; }
    const BIorF& Coins() const { return battleCoinGot; }

    /// A negative amount spends. Less than one whole piece counts as none.
    void AddFood(const BIorF& amount);
    void AddCoins(const BIorF& amount);
    void AddRedBottles(int amount);

    /// Announces the two tallies that a run of that type keeps.
    void Announce(LevelType levelType) const;
    void AnnounceFood() const;

private:
    void AnnounceCoins() const;
    void AnnounceRedBottles() const;

    BIorF battleFoodGot;
    BIorF battleCoinGot;
    int battleRedBottleGot = 0;
};

} // namespace Orbek
