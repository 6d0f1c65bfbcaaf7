#pragma once

#include "data/tables/GameRows.h"

namespace Orbek {

namespace Data {
class DataPlayer;
struct ResearchData;
struct UserData;
} // namespace Data

/// The rules of research. Each kind of unit has a chain of entries with consecutive ids.
namespace Research {

/// The level an entry needs before the next one can be unlocked.
inline constexpr int UnitUnlockNeedLevel = DRResearch::OpensNextAt;

enum class State {
    /// The entry before it is not researched.
    Covered,
    /// The entry before it is researched, but not far enough.
    Waiting,
    Unlockable,
    Researched,
};

State StateOf(const Data::UserData& userData, const Data::ResearchData& entry);
/// 1 until the entry has been upgraded, researched or not.
int LevelOf(const Data::UserData& userData, int researchId);
/// The red bottles that it takes to unlock or upgrade an entry of that level.
int Price(int level);

/// Pays for an entry, and unlocks or upgrades it. False, and nothing changes, when it is at its highest level.
bool Buy(Data::DataPlayer& player, const Data::ResearchData& entry);

} // namespace Research
} // namespace Orbek
