/*
 * Answers what units ask about each other and applies damage or healing to a whole area or side.
 * The flag for a side does not mean the same everywhere: the nearest-unit search and the
 * explosions take the side of the one who acts and turn to its opponents, while the two healing
 * methods work on the very side they are given.
 */
#include "battle/level/LevelControl.h"

#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "engine/render/Camera.h"

namespace Orbek {
namespace {

/// The most hurt of the units that it has been offered; of equally hurt ones, the last.
struct MostHurt {
    EntityUnitLogicBase* unit = nullptr;
    // Starting at 1 lets the first hurt unit win. Offered 0.6, 0.4 and 0.4, it ends with the
    // third.
    float healthRate = 1;

    void Offer(EntityUnitLogicBase& candidate, float rate) {
        if (rate <= healthRate)
            *this = {&candidate, rate};
    }
};

} // namespace

Separation LevelControl::CalculateVector2BetweenEntities(const EntityUnitLogicBase& sourceEntity,
                                                         const EntityUnitLogicBase* targetEntity) {
    if (!targetEntity)
        return {};
    const UnitBody& from = sourceEntity.Body();
    const UnitBody& to = targetEntity->Body();
    return {Direction(to.center - from.center), Gap(from, to)};
}

EntityUnitLogicBase* LevelControl::FindNearestEntity(const EntityUnitLogicBase& sourceEntity, bool isEnemy) const {
    return Side(!isEnemy).Nearest(sourceEntity);
}

// One walk keeps two candidates, and the one in range has priority even if a unit farther away is
// worse off. The source itself may be the answer if it belongs to that side and is hurt.
EntityUnitLogicBase* LevelControl::FindLowestHealthEntity(const EntityUnitLogicBase& sourceEntity, bool isEnemy) const {
    MostHurt anywhere;
    MostHurt inRange;
    Side(isEnemy).ForEach([&](EntityUnitLogicBase& ally) {
        const float rate = ally.GetCurrentHealthRate();
        // Units at full health are no candidates, so a side without wounds gives null.
        if (rate >= 1)
            return;
        anywhere.Offer(ally, rate);
        if (Gap(sourceEntity.Body(), ally.Body()) <= sourceEntity.UnitData().AttackRange)
            inRange.Offer(ally, rate);
    });
    return inRange.unit ? inRange.unit : anywhere.unit;
}

// A killing blow removes its victim only in a later step, so these may walk a side while they hurt it.

void LevelControl::ExplodeOnHit(bool fromEnemy, const EntityUnitLogicBase& centerEntity, float explodeSize,
                                const BIorF& damage) {
    const UnitBody center = centerEntity.Body();
    Side(!fromEnemy).ForEachNear(center.center, explodeSize, [&](EntityUnitLogicBase& target, const UnitBody& body) {
        // The gap plus the centre unit's radius is the distance from its centre to the target's
        // outline. With a radius of 0.5 and a size of 1.5, a gap of 1 is still hit and one of 1.2
        // is not.
        if (&target != &centerEntity && Gap(center, body) + center.radius <= explodeSize)
            target.ReceiveDamage(damage, false, nullptr);
    });
}

void LevelControl::ExplodeOnHit(bool sourceIsEnemy, Vec2 centerPos, float explodeSize, const BIorF& damage) {
    // There is no centre unit to spare or to measure from, so whatever ForEachNear yields is hurt.
    Side(!sourceIsEnemy).ForEachNear(centerPos, explodeSize, [&](EntityUnitLogicBase& target, const UnitBody&) {
        target.ReceiveDamage(damage, false, nullptr);
    });
}

void LevelControl::HealAllTeam(bool isEnemy, const BIorF& healPower) {
    Side(isEnemy).ForEach([&](EntityUnitLogicBase& ally) { ally.BeHealed(healPower); });
}

bool LevelControl::IsPosInCamera(Vec2 pos) {
    return Camera::Main()->View().Contains(pos);
}

} // namespace Orbek
