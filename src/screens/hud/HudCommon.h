#pragma once

#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

/// What the parts of the head-up display and its popups share.
namespace Orbek::Hud {

inline Data::DataPlayer& Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

} // namespace Orbek::Hud
