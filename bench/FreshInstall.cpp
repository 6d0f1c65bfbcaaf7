/*
 * Edits the loaded player profile in place, so a game must already be running; the flag loops set
 * the entries they find and add none.
 */
#include "FreshInstall.h"

#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

namespace Orbek {

void SkipTutorial() {
    const auto setAll = [](auto& flags) {
        for (auto& entry : flags)
            entry.second = true;
    };
    Data::UserData& profile = GameEntry::Data().GetData<Data::DataPlayer>().userData;
    profile.battleCountNum = 100;
    profile.currentHighestEpisode = 5;
    setAll(profile.GuideInfo);
    setAll(profile.unlockFunctionInfo);
    setAll(profile.unlockRewardInfo);
}

} // namespace Orbek
