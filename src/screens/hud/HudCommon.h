#pragma once

#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "engine/base/Math.h"

/// What the parts of the head-up display and its popups share.
namespace Orbek::Hud {

/// A price that the food does not cover, and the boss countdown.
inline constexpr Color AlertColor = Color::FromRgb(0xFF4343);

inline Color PriceColor(bool isAffordable) {
    return isAffordable ? Color::White() : AlertColor;
}

inline Data::DataPlayer& Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

} // namespace Orbek::Hud
