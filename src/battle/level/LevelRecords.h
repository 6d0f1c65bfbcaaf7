#pragma once

#include "battle/level/CardTriggers.h"
#include "battle/units/UnitField.h"
#include "core/events/GameEnums.h"
#include "data/profile/Effect.h"

namespace Orbek {

struct DREpisode;

/// Only an `Enemy`, which comes from a dungeon's spawn point, counts towards winning the dungeon.
enum class EnemyType { Brick = 0, Enemy = 1 };

/// Which level is being played. "Special" levels are those of the dungeon and boss events.
struct LevelInitData {
    LevelType currentLevelType{};
    int currentMainLineEpisode = 0;
    int currentMainLineEpisodeLevel = 0;
    int currentSpecialLevel = 0;
    int currentSpecialLevelTier = 0;
    /// In a boss event, the main-line level whose map is laid out between two bosses.
    int currentSpecialLevelMainLineLevel = 0;

    /// The episode, or the tier of an event.
    int Episode() const {
        return currentLevelType == LevelType::MainLine ? currentMainLineEpisode : currentSpecialLevelTier;
    }
    int Level() const {
        return currentLevelType == LevelType::MainLine ? currentMainLineEpisodeLevel : currentSpecialLevel;
    }
};

/// The table rows of the level that is laid out.
struct CurrentLevelInitData {
    /// In an event, the row of its tier. Null before the first level.
    const DREpisode* SourceEpisodeData = nullptr;
};

/// The state of a run.
struct LevelBattlingData {
    /// Resurrection never makes the army larger than this.
    static constexpr int maxUnit = 30;

    /// Of the current level, in events only.
    int currentDefeatEnemyCount = 0;
    /// The run's coins as the head-up display last reported them.
    int battleCoinGot = 0;
    /// A unit joins its side once it has been shown.
    UnitField dicOurUnits;
    UnitField dicEnemyUnits;
    bool inSpeedUp = false;

    /// The profile's bonuses as they were when the run began.
    EffectDictionary workshopEffect;
    EffectDictionary cardEffect;
    UnitEffectDictionaries unitUpgradeEffect;
    /// What has been bought with food.
    UnitEffectDictionaries battlingEffect;
    CardTriggers cardSkills;
    /// The kinds of our fallen units, the latest last.
    std::vector<int> latestDiedUnit;
    bool isWin = false;

    std::vector<Vec2> enemySpawnPosList;
    /// The serial ids of the live enemies that count towards the dungeon's goal.
    std::vector<int> dungeonEnemyIdList;
    int allDungeonLevelEnemyNum = 0;
    int dungeonLevelKilledEnemyNum = 0;
    int dungeonLevelSpawnedEnemyNum = 0;

    /// Main-line levels still to be played at the Accelerator card's speed.
    float gameSpeedBonusNum = 0;
    /// The entities have not yet been told that the accelerator is over.
    bool isInAcceleratorSpeedUp = false;
};

} // namespace Orbek
