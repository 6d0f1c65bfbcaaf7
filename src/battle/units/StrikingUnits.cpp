/*
 * Gives the blow-by-blow fighters their attacks: the base class plays the three animations at a
 * common rate, and at the attack event OnAttackEvent has the warrior hit, the archer shoot and the
 * healer heal. Charges set by the timers wait in status until an attack uses them up.
 */
#include "battle/units/StrikingUnits.h"

#include "battle/effects/EffectRecords.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {
namespace {

constexpr float MultishotInterval = 0.2f;

/// The shots that look different with a bomb on them.
const OrderedMap<int, int> BombVariants{{200002, 200003}, {200004, 200005}};

std::string MuzzleSlot(int shotNumber) {
    // Shot 1 leaves from bullet_pos, shot 2 from bullet_pos2.
    return shotNumber == 1 ? "bullet_pos" : "bullet_pos" + std::to_string(shotNumber);
}

} // namespace

void StrikingUnit::PlayAnticipation() {
    // The timer ends the recovery at the latest, so a long animation does not slow the attacks down.
    status.inStrike = true;
    // An AttackSpeed of 2 allows 0.5 seconds for a whole cycle.
    status.strikeDuration = 1 / UnitData().AttackSpeed;
    PlayWindUp(AttackRateScale());
}

void StrikingUnit::PlayStrike() {
    view.Play(view.moves.atk, {.timeScale = AttackRateScale()});
}

void StrikingUnit::PlayRecovery() {
    view.Play(view.moves.recovery, {.timeScale = AttackRateScale()});
}

void EntityUnitWarrior::OnInit() {
    StrikingUnit::OnInit();
    splashRange = GameEntry::Config().GetFloat("research_unit_1_splash_range");
}

void EntityUnitWarrior::PlayStrike() {
    StrikingUnit::PlayStrike();
    // Counted at the start of the strike, so it counts even if the target is gone by the time of
    // the blow.
    CountAttack();
    SoundExtension::PlaySound(UnitData().FireSoundId);
}

void EntityUnitWarrior::OnAttackEvent() {
    ++atkEventCount;
    StrikeTargetEntity();
}

void EntityUnitWarrior::StrikeTargetEntity() {
    EntityUnitLogicBase* target = Target();
    if (!target)
        return;
    StunIfReady(*target);
    const Blow blow = target->RollCritical(UnitData(), Damage());
    SoundExtension::PlaySound(UnitData().HitSoundID);
    target->ReceiveDamage(blow.damage, blow.isCritical, this);
    // Splash works from the damage before the target's defence, block and shield.
    Splash(*target, blow.damage, splashRange);
}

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
    // Only the first shot carries the charges; the volley below fires plain ones.
    LoadCharges(*first);
    Fire(std::move(first));
    SoundExtension::PlaySound(UnitData().FireSoundId);

    if (!Random::Roll(UnitData().MultishotChance))
        return;
    Tween volley;
    // A count of 3 adds shots after 0.2, 0.4 and 0.6 seconds. They are given the aim captured now,
    // even if the target has moved or died since.
    for (int i = 0; i < UnitData().MultishotCount; ++i) {
        volley.Then(Tween::Wait(MultishotInterval)).Then([this, start, aim] {
            // A shot that falls due during a pause is left out, not put off.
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
        // A shot without a variant keeps its own id.
        shot.SetHightBoomEntityId(BombVariants.ValueOr(shot.EntityId, shot.EntityId));
        // Damage 80 with a BombDamage of 50 gives 40.
        shot.SetBombData(data.BombArea, Damage() * BIorF(data.BombDamage / 100));
    }
    if (std::exchange(status.stunReady, false))
        shot.SetStunData(data.StunDuration);
    if (std::exchange(status.poisonReady, false))
        shot.SetPoisonData(data.PoisonDamage);
}

void EntityUnitArcher::Fire(std::unique_ptr<EntityDataBallisticObject> shot) {
    // Read before the move, since the call may evaluate its arguments in either order and find
    // shot already empty.
    const int entityId = shot->EntityId;
    Level().CreateBallisticEntity(entityId, std::move(shot));
}

void EntityUnitHealer::UpdateTargetEntity() {
    // Passing the healer's own side makes the search look among its allies.
    SetTarget(Level().FindLowestHealthEntity(*this, IsEnemy()));
}

void EntityUnitHealer::OnAttackEvent() {
    ++atkEventCount;
    CountAttack();
    if (EntityUnitLogicBase* patient = Target()) {
        // The healer's damage figure is the amount it heals.
        patient->BeHealed(Damage());
        SoundExtension::PlaySound(UnitData().HitSoundID);
    }
}

} // namespace Orbek
