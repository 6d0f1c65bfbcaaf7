#pragma once

#include "core/events/GameEnums.h"

#include <string_view>

namespace Orbek {

struct Sprite;

/// The sprite's name in the atlas "Icons"; empty for a value that is no item type.
std::string_view CurrencyIconName(ItemType itemType);

const Sprite* CurrencyIcon(std::string_view iconName);

inline const Sprite* CurrencyIcon(ItemType itemType) {
    return CurrencyIcon(CurrencyIconName(itemType));
}

} // namespace Orbek
