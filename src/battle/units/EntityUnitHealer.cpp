#include "battle/units/EntityUnitHealer.h"

#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "core/sound/SoundExtension.h"

namespace Orbek {

void EntityUnitHealer::UpdateTargetEntity() {
    SetTarget(Level().FindLowestHealthEntity(*this, IsEnemy()));
}

void EntityUnitHealer::OnAttackEvent() {
    ++atkEventCount;
    CountAttack();
    if (EntityUnitLogicBase* patient = Target()) {
        patient->BeHealed(Damage());
        SoundExtension::PlaySound(UnitData().HitSoundID);
    }
}

} // namespace Orbek
