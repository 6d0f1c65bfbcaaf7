#include "battle/units/EntityUnitArcher.h"

#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "core/sound/SoundExtension.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"

namespace Orbek {
namespace {

constexpr float MultishotInterval = 0.2f;

/// The shots that look different with a bomb on them.
const OrderedMap<int, int> BombVariants{{200002, 200003}, {200004, 200005}};

std::string MuzzleSlot(int shotNumber) {
    return shotNumber == 1 ? "bullet_pos" : "bullet_pos" + std::to_string(shotNumber);
}

} // namespace

void EntityUnitArcher::OnAttackEvent() {
    ++atkEventCount;
    CountAttack();
    CreateBallisticEntity(atkEventCount);
}

void EntityUnitArcher::CreateBallisticEntity(int atkCountNum) {
    // An earlier shot of the same strike may have killed the target.
    if (!Target())
        UpdateTargetEntity();
    if (!Target())
        return;
    const Vec2 start = view.SlotPosition(MuzzleSlot(atkCountNum)).value_or(Position());
    const Vec2 aim = Target()->Body().center;

    auto first = PlainShot(start, aim);
    LoadCharges(*first);
    Fire(std::move(first));
    SoundExtension::PlaySound(UnitData().FireSoundId);

    if (!Random::Roll(UnitData().MultishotChance))
        return;
    Tween volley;
    for (int i = 0; i < UnitData().MultishotCount; ++i) {
        volley.Then(Tween::Wait(MultishotInterval)).Then([this, start, aim] {
            if (!IsPause())
                Fire(PlainShot(start, aim));
        });
    }
    volley.Play(WhileShown());
}

std::unique_ptr<EntityDataBallisticObject> EntityUnitArcher::PlainShot(Vec2 start, Vec2 aim) const {
    return EntityDataBallisticObject::Create(UnitData().BallisticEntityId, Record(), Id(), start, aim);
}

void EntityUnitArcher::LoadCharges(EntityDataBallisticObject& shot) {
    const BattlingUnit& data = UnitData();
    if (std::exchange(status.bombReady, false)) {
        shot.SetHightBoomEntityId(BombVariants.ValueOr(shot.EntityId, shot.EntityId));
        shot.SetBombData(data.BombArea, Damage() * BIorF(data.BombDamage / 100));
    }
    if (std::exchange(status.stunReady, false))
        shot.SetStunData(data.StunDuration);
    if (std::exchange(status.poisonReady, false))
        shot.SetPoisonData(data.PoisonDamage);
}

void EntityUnitArcher::Fire(std::unique_ptr<EntityDataBallisticObject> shot) {
    const int entityId = shot->EntityId;
    Level().CreateBallisticEntity(entityId, std::move(shot));
}

} // namespace Orbek
