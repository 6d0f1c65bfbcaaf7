/*
 * Makes the spawn records of the effects, each filled in and handed to the caller as its owner.
 * The Create functions go through two shared helpers: one sets the level and the position, the
 * other builds on it for card skills and adds the base position and the damage. What is special to
 * one effect is set last, on the finished record.
 */
#include "battle/effects/EffectRecords.h"

namespace Orbek {
namespace {

// The level is taken by reference, so a record made here has a level pointer that is not null. The
// record does not own the level.
template <class Record>
std::unique_ptr<Record> MakeEffect(LevelControl& levelControl, Vec2 position) {
    auto record = std::make_unique<Record>();
    record->LevelControl = &levelControl;
    record->Position = position;
    return record;
}

// Position stays at the origin for card skills; the place they are given goes into BasePos
// instead.
template <class Record>
std::unique_ptr<Record> MakeCardSkill(LevelControl& levelControl, Vec2 basePos, const BIorF& damage) {
    auto record = MakeEffect<Record>(levelControl, Vec2(0.0f));
    record->BasePos = basePos;
    record->Damage = damage;
    return record;
}

} // namespace

std::unique_ptr<EntityDataBoomObject> EntityDataBoomObject::Create(Orbek::LevelControl& levelControl, Vec2 boomPos,
                                                                   float scale) {
    auto record = MakeEffect<EntityDataBoomObject>(levelControl, boomPos);
    // One number scales both axes alike: 1.5 becomes (1.5, 1.5).
    record->Scale = Vec2(scale);
    return record;
}

std::unique_ptr<EntityDataCoinDrop> EntityDataCoinDrop::Create(Orbek::LevelControl& levelControl, Vec2 deathPos,
                                                               const BIorF& extraCoinNum) {
    auto record = MakeEffect<EntityDataCoinDrop>(levelControl, deathPos);
    record->ExtraCoinNum = extraCoinNum;
    return record;
}

std::unique_ptr<EntityDataCriticalStrike> EntityDataCriticalStrike::Create(Orbek::LevelControl& levelControl,
                                                                           Vec2 criticalPos) {
    // This effect needs nothing beyond the level and the position.
    return MakeEffect<EntityDataCriticalStrike>(levelControl, criticalPos);
}

std::unique_ptr<EntityDataDeathUnit> EntityDataDeathUnit::Create(Orbek::LevelControl& levelControl, Vec2 deathPos) {
    return MakeEffect<EntityDataDeathUnit>(levelControl, deathPos);
}

std::unique_ptr<EntityDataKnockBackUnit> EntityDataKnockBackUnit::Create(Orbek::LevelControl& levelControl, Vec2 pos,
                                                                         float rotation) {
    auto record = MakeEffect<EntityDataKnockBackUnit>(levelControl, pos);
    record->Rotation = rotation;
    return record;
}

std::unique_ptr<EntityDataDeathRay> EntityDataDeathRay::Create(Orbek::LevelControl& levelControl, Vec2 basePos,
                                                               const BIorF& damage) {
    // The death ray and the inferno are filled in the same way and differ only in the record's
    // type.
    return MakeCardSkill<EntityDataDeathRay>(levelControl, basePos, damage);
}

std::unique_ptr<EntityDataInferno> EntityDataInferno::Create(Orbek::LevelControl& levelControl, Vec2 basePos,
                                                             const BIorF& damage) {
    return MakeCardSkill<EntityDataInferno>(levelControl, basePos, damage);
}

} // namespace Orbek
