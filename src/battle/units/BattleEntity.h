#pragma once

#include "battle/units/IPause.h"
#include "core/entities/EntityLogicEx.h"

namespace Orbek {

class LevelControl;

/// Base of the fighters, shots and effects: an entity that runs at the battle's speed.
class BattleEntity : public EntityLogicEx, public IPause {
public:
    bool IsPause() const { return paused; }

    void Pause() final;
    void Resume(float speedUpMulti) final;
    void SpeedUp(float speedUpMulti) final;

protected:
    /// Starts a showing at the speed that the battle has now. An entity whose record is wrong never gets this far; it
    /// stays paused until it is hidden.
    void JoinBattle(LevelControl& control);
    void OnRecycle() override;
    /// After each of the three calls above.
    virtual void OnSpeedChanged() {}

    bool InBattle() const { return levelControl != nullptr; }
    LevelControl& Level() const { return *levelControl; }
    void HideSelf();

    /// The time factor; 0 while paused.
    float speedUpRate = 1;

private:
    LevelControl* levelControl = nullptr;
    bool paused = true;
};

} // namespace Orbek
