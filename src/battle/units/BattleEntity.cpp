#include "battle/units/BattleEntity.h"

#include "battle/level/LevelControl.h"

namespace Orbek {

void BattleEntity::Pause() {
    paused = true;
    SpeedUp(0);
}

void BattleEntity::Resume(float speedUpMulti) {
    paused = !InBattle();
    SpeedUp(speedUpMulti);
}

void BattleEntity::SpeedUp(float speedUpMulti) {
    speedUpRate = speedUpMulti;
    if (InBattle())
        OnSpeedChanged();
}

void BattleEntity::JoinBattle(LevelControl& control) {
    levelControl = &control;
    paused = false;
    speedUpRate = control.SpeedFactor();
}

void BattleEntity::OnRecycle() {
    EntityLogicEx::OnRecycle();
    levelControl = nullptr;
    paused = true;
}

void BattleEntity::HideSelf() {
    Level().HideEntity(Id());
}

} // namespace Orbek
