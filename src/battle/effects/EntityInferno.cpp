/*
 * Aims a flame upwards with a random spread, moves it each tick and turns it into an explosion
 * when a unit touches it. OnShow fixes the heading, OnUpdate follows it, and Touch goes through
 * InfernoHit, which sets isBoom. That flag stops the flight and lets the end of the burst
 * animation hide the entity.
 */
#include "battle/effects/EntityInferno.h"

#include "battle/effects/EffectRecords.h"
#include "battle/level/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/tables/ConfigKeys.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/platform/Random.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {
namespace {

constexpr float InfernoSpeed = 3;
constexpr float FlyingFlameScale = 0.7f;
constexpr float BurstFlameScale = 1.5f;

} // namespace

void EntityInferno::OnShow(Reference* userData) {
    record = ShowWith<EntityDataInferno>(userData, "EntityDataInferno");
    if (!record)
        return;
    // A flag left set from an earlier showing would keep OnUpdate from moving the flame.
    isBoom = false;
    const int spread = GameEntry::Config().GetInt(ConfigKey::InfernoShotAngle);
    GetNode().SetLocalAngle(SignedAngle(FlameAxis(), {0, 1}) + static_cast<float>(Random::Range(-spread, spread)));
    GetNode().SetWorldPosition(record->BasePos);
    // Read after the turn: the world positions behind FlameAxis now include the random spread, so
    // the flight matches the picture.
    heading = Direction(FlameAxis());
    skeleton->GetNode().SetLocalScale(FlyingFlameScale);
    skeleton->Play("yunshi", {.loop = true});
    SoundExtension::PlaySound(EnumSound::Inferno_1);
}

Vec2 EntityInferno::FlameAxis() const {
    return GetNode().Find("flame/end_point")->WorldPosition() - GetNode().Find("flame/start_point")->WorldPosition();
}

void EntityInferno::OnUpdate(float elapseSeconds, float) {
    if (IsPause() || isBoom)
        return;
    // At rate 1, a tick of 0.02 seconds moves the flame 0.06 times the heading.
    const Vec2 position = GetNode().WorldPosition() + heading * speedUpRate * elapseSeconds * InfernoSpeed;
    GetNode().SetWorldPosition(position);
    if (!LevelControl::IsPosInCamera(position))
        HideSelf();
}

void EntityInferno::Touch(EntityUnitLogicBase& unit) {
    if (!InBattle())
        return;
    unit.ReceiveDamage(record->Damage, false, nullptr);
    InfernoHit(unit);
    SoundExtension::PlaySound(EnumSound::Inferno_2);
}

void EntityInferno::InfernoHit(EntityUnitLogicBase& hitUnit) {
    isBoom = true;
    skeleton->GetNode().SetLocalScale(BurstFlameScale);
    skeleton->Play("boom");
    Level().ExplodeOnHit(false, hitUnit, GameEntry::Config().GetFloat(ConfigKey::InfernoRange), record->Damage);
}

void EntityInferno::OnAnimationComplete(const Animation&) {
    // Completions during the flight, whose animation loops, must not hide the flame, as the base
    // version would.
    if (isBoom)
        HideSelf();
}

} // namespace Orbek
