#pragma once

namespace Orbek {

class Hand;

// What a bot does on the tabs between two runs. Each opens its tab, and does nothing while that is locked.

void ClaimFreeOffers(Hand& hand);
/// A slot when a card is waiting for one, else draws; then it upgrades and equips what it can.
void SpendGems(Hand& hand);
/// The cheapest entry of any unit, again and again.
void SpendRedBottles(Hand& hand);
/// A group whenever it can, else the cheapest level. Gives the number of levels bought.
int SpendCoins(Hand& hand);

} // namespace Orbek
