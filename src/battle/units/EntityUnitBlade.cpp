#include "battle/units/EntityUnitBlade.h"

#include "battle/units/BattlingUnit.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/tables/ConfigKeys.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {

void EntityUnitBlade::OnInit() {
    SpinningUnit::OnInit();
    atkShadow = GetNode().Find("atk_shadow");
    splashRange = GameEntry::Config().GetFloat(ConfigKey::BladeSplashRange);
}

void EntityUnitBlade::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    SpinningUnit::OnUpdate(elapseSeconds, realElapseSeconds);
    if (atkShadow && InBattle())
        Spin(*atkShadow, -SpinStep(elapseSeconds));
}

void EntityUnitBlade::UpdateTargetEntity() {
    SpinningUnit::UpdateTargetEntity();
    // At the very edge of its range it ends the strike, so that it takes another step.
    constexpr float Margin = 0.01f;
    if (UnitData().AttackRange < GapToTarget() + Margin)
        stateToggles.Strike2Recovery = true;
}

void EntityUnitBlade::PlayMove() {
    view.Play(view.moves.move, {.loop = true, .timeScale = AttackRateScale()});
}

void EntityUnitBlade::PlayStrike() {
    view.Play(view.moves.atk, {.loop = true, .timeScale = AttackRateScale()});
}

void EntityUnitBlade::Touch(EntityUnitLogicBase& unit) {
    if (!InBattle())
        return;
    CountAttack();
    StunIfReady(unit);
    const Blow blow = unit.RollCritical(UnitData(), Damage());
    unit.ReceiveDamage(blow.damage, blow.isCritical, this);
    SoundExtension::PlaySound(UnitData().HitSoundID);
    Splash(unit, blow.damage, splashRange);
}

} // namespace Orbek
