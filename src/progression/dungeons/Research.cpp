/*
 * Derives an entry's state from the profile and sells its next level. StateOf looks at the entry
 * and the one before it, and Buy raises the level that LevelOf reads, which in turn sets the next
 * price.
 */
#include "progression/dungeons/Research.h"

#include "data/managers/DataLevel.h"
#include "data/profile/DataPlayer.h"

#include <cmath>

namespace Orbek::Research {

State StateOf(const Data::UserData& userData, const Data::ResearchData& entry) {
    const OrderedMap<int, bool>& chain = userData.unitUpgradeDic.At(entry.UnitId);
    if (chain.At(entry.Id))
        return State::Researched;
    // Ids in a chain are consecutive, so an id with no predecessor is the chain's first entry and
    // needs nothing before it.
    const int previousId = entry.Id - 1;
    if (!chain.Contains(previousId))
        return State::Unlockable;
    if (!chain.At(previousId))
        return State::Covered;
    return LevelOf(userData, previousId) < UnitUnlockNeedLevel ? State::Waiting : State::Unlockable;
}

int LevelOf(const Data::UserData& userData, int researchId) {
    return userData.unitLevelDic.ValueOr(researchId, 1);
}

int Price(int level) {
    constexpr float First = 10.0f;
    constexpr float Growth = 1.4f;
    constexpr int Step = 5;
    // Rounds to a multiple of 5: levels 1 to 4 cost 10, 15, 20 and 25, the last from 27.44.
    return Step * static_cast<int>(std::lrint(std::pow(Growth, static_cast<float>(level - 1)) * First / Step));
}

// The balance is not checked here; ResearchRow enables its button only when the bottles cover the
// price.
bool Buy(Data::DataPlayer& player, const Data::ResearchData& entry) {
    Data::UserData& userData = player.userData;
    const int level = LevelOf(userData, entry.Id);
    if (level >= entry.MaxLevel)
        return false;
    userData.unitUpgradeDic[entry.UnitId][entry.Id] = true;
    player.AddRedBottle(-Price(level), "Upgrade" + entry.Title());
    // Unlocking gives an entry its first level.
    ++userData.unitLevelDic[entry.Id];
    return true;
}

} // namespace Orbek::Research
