#include "battle/level/LevelControl.h"

#include "battle/units/IPause.h"
#include "core/events/BattleEvents.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "engine/scene/Time.h"

namespace Orbek {
namespace {

constexpr float SpeedUpFactor = 1.5f;
constexpr float AcceleratorFactor = 3;

template <class Action>
void ForEachPausable(const EntityLoader& loader, Action action) {
    for (EntityLogic* entity : loader.GetAllEntities())
        if (auto* pausable = dynamic_cast<IPause*>(entity))
            action(*pausable);
}

} // namespace

void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
    battlefield.FollowScreen();
    // A battle may stand still for long, behind a popup or a settlement, and the game may be ended there. What was
    // played up to then is written at once, and what changes meanwhile still counts down to the next save.
    const bool standsStill = pause || Time::Scale() == 0;
    if (standsStill && !stoodStill)
        dataPlayer.SaveData();
    stoodStill = standsStill;
    AutoSaveData(realElapseSeconds);
    if (pause)
        return;

    LevelBattlingData& run = levelBattlingData;
    if (run.isInAcceleratorSpeedUp && run.gameSpeedBonusNum <= 0) {
        run.isInAcceleratorSpeedUp = false;
        Resume(SpeedFactor());
    }
    if (battleState != BattleState::Battling || !IsRunning())
        return;

    const float battleSeconds = elapseSeconds * SpeedFactor();
    HandleSpeedUpLogic(battleSeconds);
    run.cardSkills.Advance(battleSeconds);
    RespawnDungeonEnemies(battleSeconds);
}

void LevelControl::Pause() {
    pause = true;
    ForEachPausable(entityLoader, [](IPause& entity) { entity.Pause(); });
}

void LevelControl::Resume(float speedUpRate) {
    pause = false;
    ForEachPausable(entityLoader, [=](IPause& entity) { entity.Resume(speedUpRate); });
}

void LevelControl::SpeedUp(float speed) {
    // A timed speed-up counts down in battle time too, and the units shown while it lasts must keep up.
    levelBattlingData.inSpeedUp = true;
    ForEachPausable(entityLoader, [=](IPause& entity) { entity.SpeedUp(speed); });
}

float LevelControl::SpeedFactor() const {
    return (levelBattlingData.inSpeedUp ? SpeedUpFactor : 1) *
           (levelBattlingData.gameSpeedBonusNum > 0 ? AcceleratorFactor : 1);
}

void LevelControl::AutoSaveData(float realElapseSeconds) {
    dataPlayer.saveDownTime -= realElapseSeconds;
    if (dataPlayer.saveDownTime <= 0)
        dataPlayer.SaveData();
}

void LevelControl::HandleSpeedUpLogic(float elapseSeconds) {
    Data::UserData& profile = dataPlayer.userData;
    if (profile.lastSpeedUpTime <= 0 || levelBattlingData.gameSpeedBonusNum > 0)
        return;
    profile.lastSpeedUpTime -= elapseSeconds;
    if (profile.lastSpeedUpTime > 0)
        return;
    GameEntry::Event().Fire<RefreshSpeedUpButtonState>(this);
    levelBattlingData.inSpeedUp = profile.hasBuyedSpeedUpForever;
    Resume(SpeedFactor());
}

void LevelControl::RespawnDungeonEnemies(float elapseSeconds) {
    LevelBattlingData& run = levelBattlingData;
    const bool moreToCome = isBeginDungeonLevel && IsLevelType(LevelType::Dungeon) &&
                            run.dungeonLevelSpawnedEnemyNum < run.allDungeonLevelEnemyNum;
    if (!moreToCome || dungeonRespawnTimer <= 0)
        return;
    dungeonRespawnTimer -= elapseSeconds;
    if (dungeonRespawnTimer > 0)
        return;
    dungeonRespawnTimer = dungeonRespawnInterval;
    ++run.dungeonLevelSpawnedEnemyNum;
    SpawnDungeonEnemy();
}

} // namespace Orbek
