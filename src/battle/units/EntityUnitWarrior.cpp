/*
 * Plays a melee strike whose blow lands only at the attack event of the animation, and then passes
 * it on to the neighbours.
 */
#include "battle/units/EntityUnitWarrior.h"

#include "battle/units/BattlingUnit.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/tables/ConfigKeys.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {

void EntityUnitWarrior::OnInit() {
    StrikingUnit::OnInit();
    splashRange = GameEntry::Config().GetFloat(ConfigKey::WarriorSplashRange);
}

void EntityUnitWarrior::PlayStrike() {
    StrikingUnit::PlayStrike();
    CountAttack();
    SoundExtension::PlaySound(UnitData().FireSoundId);
}

void EntityUnitWarrior::OnAttackEvent() {
    ++atkEventCount;
    StrikeTargetEntity();
}

void EntityUnitWarrior::StrikeTargetEntity() {
    EntityUnitLogicBase* target = Target();
    // The target may have gone between the start of the strike and the event.
    if (!target)
        return;
    StunIfReady(*target);
    const Blow blow = target->RollCritical(UnitData(), Damage());
    SoundExtension::PlaySound(UnitData().HitSoundID);
    target->ReceiveDamage(blow.damage, blow.isCritical, this);
    // Splash is given the rolled damage, before the target's own defence.
    Splash(*target, blow.damage, splashRange);
}

} // namespace Orbek
