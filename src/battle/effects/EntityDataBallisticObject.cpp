/*
 * Holds the tables that link shots, explosions and their logic, and builds the record a shot
 * carries. Create copies what the shot needs from the shooter's record, and the setters then add a
 * bomb, a stun or a poison. EntityBallisticObject reads these extras at the impact.
 */
#include "battle/effects/EntityDataBallisticObject.h"

#include "battle/effects/EntityBallisticObject.h"
#include "battle/effects/EntityCatapult.h"
#include "battle/effects/VisualEffects.h"

namespace Orbek {
namespace {

constexpr auto Straight = EntityLogicType::Of<EntityBallisticObject>();
constexpr auto Lobbed = EntityLogicType::Of<EntityCatapult>();
constexpr auto Boom = EntityLogicType::Of<EntityBoomObject>();

} // namespace

// Decides how a shot flies: 210007 becomes an EntityCatapult, while 210008 becomes an
// EntityBallisticObject.
const OrderedMap<int, EntityLogicType> EntityDataBallisticObject::Ballistic2EntityLogic{
    {200002, Straight}, {200003, Straight}, {200004, Straight}, {200005, Straight}, {200007, Straight},
    {210004, Straight}, {210005, Straight}, {210007, Lobbed},   {210008, Straight}, {220002, Straight},
    {220003, Straight}, {220005, Lobbed},   {220006, Straight},
};
const OrderedMap<int, EntityLogicType> EntityDataBallisticObject::Boom2EntityLogic{
    {400002, Boom}, {400003, Boom}, {400004, Boom}, {400007, Boom}};
// A shot that is not listed here can still do area damage, but Burst shows no explosion for it.
const OrderedMap<int, int> EntityDataBallisticObject::Ballistic2Boom{
    {200003, 400002}, {200004, 400004}, {200005, 400003}};
const OrderedMap<int, int> EntityDataBallisticObject::Unit2Splash{{100001, 400007}, {100003, 400007}};
// Burst looks up a scale for each explosion it finds in Ballistic2Boom, so an explosion added
// there needs an entry here too.
const OrderedMap<int, float> EntityDataBallisticObject::BoomScale{{400002, 1.0f}, {400004, 1.0f}, {400003, 2.0f}};

std::unique_ptr<EntityDataBallisticObject> EntityDataBallisticObject::Create(int entityId,
                                                                             const EntityDataUnit& sourceEntityData,
                                                                             int sourceEntityId, Vec2 startPos,
                                                                             Vec2 targetPos) {
    auto record = std::make_unique<EntityDataBallisticObject>();
    record->EntityId = entityId;
    // Shares ownership of the shooter's data, which keeps it alive until the shot has landed.
    record->SourceUnitData = sourceEntityData.UnitData;
    record->SourceEntityId = sourceEntityId;
    record->LevelControl = sourceEntityData.LevelControl;
    record->IsEnemy = sourceEntityData.IsEnemy;
    record->Position = startPos;
    record->TargetPos = targetPos;
    return record;
}

// The flag, not the value, tells the shot that the extra is present, so both are set together.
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

} // namespace Orbek
