#pragma once

#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

namespace Orbek {

/// The profile of the running game.
inline Data::DataPlayer& Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

} // namespace Orbek
