#pragma once

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

struct EntityDataBallisticObject;

/// A fighter that attacks blow by blow: each cycle plays its wind-up, its strike and its recovery once.
class StrikingUnit : public EntityUnitLogicBase {
protected:
    void PlayAnticipation() override;
    void PlayStrike() override;
    void PlayRecovery() override;
};

/// Hits its target in melee, and with research the target's neighbours too.
class EntityUnitWarrior : public StrikingUnit {
protected:
    void OnInit() override;
    void PlayStrike() override;
    void StopStrike() override { PlayMove(); }
    void OnAttackEvent() override;

private:
    void StrikeTargetEntity();

    float splashRange = 0;
};

/// Fires a shot at each attack event.
class EntityUnitArcher : public StrikingUnit {
protected:
    void OnAttackEvent() override;

private:
    /// The n-th shot of a strike leaves from the n-th muzzle.
    void CreateBallisticEntity(int atkCountNum);
    std::unique_ptr<EntityDataBallisticObject> PlainShot(Vec2 start, Vec2 aim) const;
    void LoadCharges(EntityDataBallisticObject& shot);
    void Fire(std::unique_ptr<EntityDataBallisticObject> shot);
};

/// "Attacks" the most hurt unit of its own side, healing it by its damage.
class EntityUnitHealer : public StrikingUnit {
protected:
    void UpdateTargetEntity() override;
    void OnAttackEvent() override;
};

} // namespace Orbek
