#pragma once

#include "framework/events/GameEvent.h"

#include <cstdint>

namespace Orbek {

// The profile fires these after the amount has changed.

struct PlayerCoinChangeEventArgs : GameEvent<PlayerCoinChangeEventArgs> {};

struct PlayerDiamondChangeEventArgs : GameEvent<PlayerDiamondChangeEventArgs> {
    std::int64_t LastDiamond;
    std::int64_t CurrentDiamond;
};

/// Both fields count keys.
struct PlayerDungeonKeyChangeEventArgs : GameEvent<PlayerDungeonKeyChangeEventArgs> {
    std::int64_t LastDiamond;
    std::int64_t CurrentDiamond;
};

struct PlayerRedBottleChangeEventArgs : GameEvent<PlayerRedBottleChangeEventArgs> {
    std::int64_t LastRedBottle;
    std::int64_t CurrentRedBottle;
};

struct PlayerTicketSkipAdChangeEventArgs : GameEvent<PlayerTicketSkipAdChangeEventArgs> {};

/// The player tried to buy something that costs more gems than they have.
struct PlayerGemsShortageEventArgs : GameEvent<PlayerGemsShortageEventArgs> {};

struct WatchAdSucceedEventArgs : GameEvent<WatchAdSucceedEventArgs> {};

struct ShowAdNotReadyEventArgs : GameEvent<ShowAdNotReadyEventArgs> {};

} // namespace Orbek
