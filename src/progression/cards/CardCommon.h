#pragma once

#include "data/managers/DataCard.h"
#include "data/profile/DataPlayer.h"

#include <optional>

namespace Orbek {

class Image;
class Label;
class UIBehavior;

/// What the card screens share.
namespace Cards {

Data::DataPlayer& Player();
const Data::DataCard& Table();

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

/// A card as every cell shows it: its picture on the frame of its quality, over a plate with its level.
struct CardFace {
    void Bind(const UIBehavior& widgets, std::string_view frameName, std::string_view iconName);
    void Show(const Data::CardData& card) const;
    void ShowLevel(int cardId) const;

    Image* frame = nullptr;
    Image* icon = nullptr;
    Image* textBg = nullptr;
    Label* levelText = nullptr;
};

} // namespace Orbek
