/*
 * Holds the flight that shots share: OnInit finds the picture's parts, OnShow joins the battle and
 * aims at the record's target, and derived classes move the shot with Stride and Fly. Aiming must
 * come before flying, since it sets the heading.
 */
#include "battle/effects/Projectile.h"

#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/platform/Log.h"

namespace Orbek {

void Projectile::OnInit() {
    BattleEntity::OnInit();
    img = GetNode().Find("img");
    hitSkeleton = GetNode().Find<SkeletonRenderer>("hit_skeleton");
    const Node* startPoint = GetNode().Find("img/start_point");
    const Node* endPoint = GetNode().Find("img/end_point");
    // Without both markers the axis stays zero and gives no direction to turn from.
    if (startPoint && endPoint)
        axis = endPoint->LocalPosition() - startPoint->LocalPosition();
}

void Projectile::OnShow(Reference* userData) {
    EntityLogicEx::OnShow(userData);
    record = DataAs<EntityDataBallisticObject>();
    if (!record) {
        Log::Error("Entity Ballistic object '{0}' entity data invaild.", Id());
        return;
    }
    JoinBattle(*record->LevelControl);
    OnSpeedChanged();
    if (hitSkeleton)
        hitSkeleton->GetNode().SetActive(false);
    AimAt(record->TargetPos);
}

void Projectile::OnSpeedChanged() {
    if (hitSkeleton)
        hitSkeleton->SetTimeScale(speedUpRate);
}

void Projectile::AimAt(Vec2 point) {
    heading = Direction(point - GetNode().WorldPosition());
    // The axis comes from local positions, so earlier turns do not add up: with axis (1, 0), a
    // target straight above means a quarter turn.
    GetNode().SetLocalAngle(SignedAngle(axis, heading));
}

float Projectile::Stride(float elapseSeconds) const {
    // Rate 2, 0.02 seconds and speed 10 give 0.4.
    return speedUpRate * elapseSeconds * record->SourceUnitData->ProjectileSpeed;
}

void Projectile::Fly(float distance) {
    const Vec2 position = GetNode().WorldPosition();
    if (LevelControl::IsPosInCamera(position))
        GetNode().SetWorldPosition(position + heading * distance);
    else
        HideSelf();
}

} // namespace Orbek
