#pragma once

#include "core/startup/GameEntry.h"
#include "data/managers/DataCard.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataUnit.h"
#include "data/managers/DataWorkshop.h"

// Short names for the managers that are consulted from many places. The profile's is `Player()`.
namespace Orbek::Data {

inline const DataCard& Cards() {
    return GameEntry::Data().GetData<DataCard>();
}

inline const DataLevel& Levels() {
    return GameEntry::Data().GetData<DataLevel>();
}

inline const DataUnit& Units() {
    return GameEntry::Data().GetData<DataUnit>();
}

inline const DataWorkshop& Workshop() {
    return GameEntry::Data().GetData<DataWorkshop>();
}

} // namespace Orbek::Data
