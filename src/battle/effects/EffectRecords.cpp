#include "battle/effects/EffectRecords.h"

#include "battle/effects/Projectiles.h"
#include "battle/effects/VisualEffects.h"

namespace Orbek {
namespace {

constexpr auto Straight = EntityLogicType::Of<EntityBallisticObject>();
constexpr auto Lobbed = EntityLogicType::Of<EntityCatapult>();
constexpr auto Boom = EntityLogicType::Of<EntityBoomObject>();

template <class Record>
std::unique_ptr<Record> MakeEffect(LevelControl& levelControl, Vec2 position) {
    auto record = std::make_unique<Record>();
    record->LevelControl = &levelControl;
    record->Position = position;
    return record;
}

template <class Record>
std::unique_ptr<Record> MakeCardSkill(LevelControl& levelControl, Vec2 basePos, const BIorF& damage) {
    auto record = MakeEffect<Record>(levelControl, Vec2(0.0f));
    record->BasePos = basePos;
    record->Damage = damage;
    return record;
}

} // namespace

const OrderedMap<int, EntityLogicType> EntityDataBallisticObject::Ballistic2EntityLogic{
    {200002, Straight}, {200003, Straight}, {200004, Straight}, {200005, Straight}, {200007, Straight},
    {210004, Straight}, {210005, Straight}, {210007, Lobbed},   {210008, Straight}, {220002, Straight},
    {220003, Straight}, {220005, Lobbed},   {220006, Straight},
};
const OrderedMap<int, EntityLogicType> EntityDataBallisticObject::Boom2EntityLogic{
    {400002, Boom}, {400003, Boom}, {400004, Boom}, {400007, Boom}};
const OrderedMap<int, int> EntityDataBallisticObject::Ballistic2Boom{
    {200003, 400002}, {200004, 400004}, {200005, 400003}};
const OrderedMap<int, int> EntityDataBallisticObject::Unit2Splash{{100001, 400007}, {100003, 400007}};
const OrderedMap<int, float> EntityDataBallisticObject::BoomScale{{400002, 1.0f}, {400004, 1.0f}, {400003, 2.0f}};

std::unique_ptr<EntityDataBallisticObject> EntityDataBallisticObject::Create(int entityId,
                                                                             const EntityDataUnit& sourceEntityData,
                                                                             int sourceEntityId, Vec2 startPos,
                                                                             Vec2 targetPos) {
    auto record = std::make_unique<EntityDataBallisticObject>();
    record->EntityId = entityId;
    record->SourceUnitData = sourceEntityData.UnitData;
    record->SourceEntityId = sourceEntityId;
    record->LevelControl = sourceEntityData.LevelControl;
    record->IsEnemy = sourceEntityData.IsEnemy;
    record->Position = startPos;
    record->TargetPos = targetPos;
    return record;
}

void EntityDataBallisticObject::SetBombData(float bombArea, const BIorF& bombDamage) {
    BombReady = true;
    BombArea = bombArea;
    BombDamage = bombDamage;
}

void EntityDataBallisticObject::SetStunData(float stunDuration) {
    StunReady = true;
    StunDuration = stunDuration;
}

void EntityDataBallisticObject::SetPoisonData(float poisonDamageRate) {
    PoisonReady = true;
    PoisonDamageRate = poisonDamageRate;
}

std::unique_ptr<EntityDataBoomObject> EntityDataBoomObject::Create(Orbek::LevelControl& levelControl, Vec2 boomPos,
                                                                   float scale) {
    auto record = MakeEffect<EntityDataBoomObject>(levelControl, boomPos);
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
    return MakeCardSkill<EntityDataDeathRay>(levelControl, basePos, damage);
}

std::unique_ptr<EntityDataInferno> EntityDataInferno::Create(Orbek::LevelControl& levelControl, Vec2 basePos,
                                                             const BIorF& damage) {
    return MakeCardSkill<EntityDataInferno>(levelControl, basePos, damage);
}

} // namespace Orbek
