#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace Orbek {

// The effects that are only there to be seen: each plays one animation and leaves.

class WorldText;

/// The look of a burst or a splash; the damage is dealt by whoever shows it.
class EntityBoomObject : public SkeletonEffect {
public:
    EntityBoomObject() : SkeletonEffect("boom_skeleton") {}

protected:
    void OnShow(Reference* userData) override;
};

class EntityCriticalStrike : public SkeletonEffect {
public:
    EntityCriticalStrike() : SkeletonEffect("critical_skeleton") {}

protected:
    void OnShow(Reference* userData) override;
};

/// The extra coins of a critical kill.
class EntityCoinDrop : public SkeletonEffect {
public:
    EntityCoinDrop() : SkeletonEffect("drop_skeleton") {}

protected:
    void OnInit() override;
    void OnShow(Reference* userData) override;

private:
    WorldText* extraCoinNum = nullptr;
};

class EntityDeathUnit : public SkeletonEffect {
public:
    EntityDeathUnit() : SkeletonEffect("dead_skeleton") {}

protected:
    void OnShow(Reference* userData) override;
};

class EntityKnockBackUnit : public SkeletonEffect {
public:
    EntityKnockBackUnit() : SkeletonEffect("knock_back_skeleton") {}

protected:
    void OnShow(Reference* userData) override;
};

} // namespace Orbek
