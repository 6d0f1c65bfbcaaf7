/*
 * Shows the beam at the spot its record names and deals the record's damage to each unit reported
 * by Touch while InBattle holds. Without a matching record OnShow stops early.
 */
#include "battle/effects/EntityDeathRay.h"

#include "battle/effects/EffectRecords.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/sound/SoundExtension.h"
#include "engine/animation/SkeletonRenderer.h"

namespace Orbek {

void EntityDeathRay::OnShow(Reference* userData) {
    record = ShowWith<EntityDataDeathRay>(userData, "EntityDataDeathRay");
    if (!record)
        return;
    // Places the node so that the skeleton, rather than the node, lands on BasePos.
    GetNode().SetWorldPosition(record->BasePos - skeleton->GetNode().LocalPosition());
    skeleton->Play("animation");
    // Twice, for a fuller sound.
    SoundExtension::PlaySound(EnumSound::DeathRay);
    SoundExtension::PlaySound(EnumSound::DeathRay);
}

void EntityDeathRay::Touch(EntityUnitLogicBase& unit) {
    if (InBattle())
        unit.ReceiveDamage(record->Damage, false, nullptr);
}

} // namespace Orbek
