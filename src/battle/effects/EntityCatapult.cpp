/*
 * Flies a lobbed shot to its target point, ignoring units on the way, and explodes there once.
 * After the hit the object stays while its animation plays, and the end of that animation hides
 * it.
 */
#include "battle/effects/EntityCatapult.h"

#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "engine/animation/SkeletonRenderer.h"

namespace Orbek {

void EntityCatapult::OnInit() {
    Projectile::OnInit();
    hitSkeleton->onComplete.Connect(WhileAlive(), [this](const Animation&) { HideSelf(); });
}

void EntityCatapult::OnShow(Reference* userData) {
    Projectile::OnShow(userData);
    hasHit = false;
    img->SetActive(true);
}

void EntityCatapult::OnUpdate(float elapseSeconds, float) {
    if (IsPause() || hasHit)
        return;
    constexpr float CloseEnough = 0.05f;
    const float stride = Stride(elapseSeconds);
    // The last step would reach or pass the target. With a stride of 0.2 the shot explodes from
    // 0.25 away.
    if (glm::distance(GetNode().WorldPosition(), record->TargetPos) <= stride + CloseEnough)
        BallisticObjectHit();
    else
        Fly(stride);
}

void EntityCatapult::BallisticObjectHit() {
    // Stops OnUpdate from flying or exploding again while the animation plays.
    hasHit = true;
    GetNode().SetWorldPosition(record->TargetPos);
    img->SetActive(false);
    hitSkeleton->GetNode().SetActive(true);
    hitSkeleton->Play("yanwu");
    const BattlingUnit& shooter = *record->SourceUnitData;
    Level().ExplodeOnHit(record->IsEnemy, record->TargetPos, shooter.AreaDamageRadius, BIorF(shooter.Attack));
}

} // namespace Orbek
