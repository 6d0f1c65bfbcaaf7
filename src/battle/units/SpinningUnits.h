#pragma once

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

/// A fighter that hurts by touch. Its strike loops for as long as the target stays within reach.
class SpinningUnit : public EntityUnitLogicBase {
protected:
    void PlayAnticipation() override { PlayWindUp(1); }
    void PlayRecovery() override { stateToggles.Recovery2Prepare = true; }
    void OnUnitAnimationComplete(const Animation& animation) override;

    /// Degrees in one tick at one turn for each attack, whatever the battle's speed.
    float SpinStep(float elapseSeconds) const;
};

/// Its blades cut once each time they touch a unit.
class EntityUnitBlade : public SpinningUnit {
public:
    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnInit() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;
    void PlayMove() override;
    void PlayStrike() override;

private:
    Node* atkShadow = nullptr;
    float splashRange = 0;
};

/// Its whole body turns without end, and its arm hits each unit at most once in an attack period.
class EntityUnitPendulum : public SpinningUnit {
public:
    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnShow(Reference* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;
    void PlayStrike() override;

private:
    /// Seconds since the arm hit a unit, by its serial id.
    OrderedMap<int, float> dicAttackedEntity;
};

} // namespace Orbek
