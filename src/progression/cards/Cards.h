#pragma once

#include "data/managers/Managers.h"
#include "data/profile/Player.h"

#include <optional>

namespace Orbek {

class Label;

/// The player's cards as every card screen sees them.
namespace Cards {

/// The player's entry of a card of the table.
Data::CollectedCard& Collected(int cardId);
/// The copies that the card's next level takes; nothing at its highest.
std::optional<int> CopiesForNextLevel(int cardId);
bool CanUpgrade(int cardId);
/// The slots that are not locked.
int UsableSlotCount();

/// Colours a gem price by whether the player can pay it.
void TintPrice(Label& label, int price);
/// Opens the card's popup, with the sound of a button.
void OpenDetail(int cardId);

} // namespace Cards

} // namespace Orbek
