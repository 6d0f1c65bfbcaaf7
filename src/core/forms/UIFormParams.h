#pragma once

#include "core/events/GameEnums.h"
#include "engine/base/Math.h"

#include <functional>
#include <vector>

// What forms are opened with. Each is a value that travels in the open call's `std::any`, so a form keeps its own copy.

namespace Orbek {

class LevelControl;

struct UIBattlingParam {
    /// True when the record announces the next level of a run, whose tallies then go on.
    bool IsWin = false;
    LevelType BattleType = LevelType::MainLine;
    /// The episode, or the tier of a dungeon or boss event.
    int CurrentEpisode = 0;
    int CurrentLevel = 0;
    /// In a boss event, the main-line level whose map the boss uses; otherwise 1.
    int CurrentBossMainLineLevel = 0;

    static UIBattlingParam Create(bool isWin, LevelType battleType, int currentEpisode, int currentLevel,
                                  int currentBossMainLineLevel) {
        return {isWin, battleType, currentEpisode, currentLevel, currentBossMainLineLevel};
    }
};

struct UIMainParam {
    /// Outlives the main form.
    Orbek::LevelControl* LevelControl = nullptr;

    static UIMainParam Create(Orbek::LevelControl& levelControl) { return {&levelControl}; }
};

struct UISettlementParam {
    bool IsBattleSuccess = false;
    LevelType SettlementLevelType = LevelType::MainLine;
    /// Coins.
    int RewardNum = 0;
    int RewardGemNum = 0;
    /// Red bottles.
    int RewardPotionNum = 0;
    /// The episode, or the tier of a dungeon or boss event.
    int CurrentEpisode = 0;
    int CurrentEpisodeLevel = 0;

    static UISettlementParam Create(bool isSuccess, LevelType settlementLevelType, int currentEpisode,
                                    int currentEpisodeLevel, int rewardNum, int rewardGemNum, int rewardPotionNum) {
        return {isSuccess,       settlementLevelType, rewardNum,          rewardGemNum,
                rewardPotionNum, currentEpisode,      currentEpisodeLevel};
    }
};

struct UIItemsFlyParam {
    using ItemType = Orbek::ItemType;
    enum class FlyTrackType { PointExplosion_PointBack = 0, PointToPoint = 1, SceneDropCoin = 2 };

    std::vector<Vec3> PassPointsInPath;
    ItemType FlyItemType = ItemType::COIN;
    FlyTrackType FlyType = FlyTrackType::PointExplosion_PointBack;
    int ItemCount = 0;
    /// Called as icons arrive; may be empty. The fly-in can outlive whoever opened it.
    std::function<void()> competedCallback;

    static UIItemsFlyParam Create(ItemType itemType, FlyTrackType flyType, int count,
                                  std::function<void()> completedCallback, std::vector<Vec3> passPointsInPath) {
        return {std::move(passPointsInPath), itemType, flyType, count, std::move(completedCallback)};
    }
};

} // namespace Orbek
