#pragma once

#include "battle/units/BattleEntity.h"

namespace Orbek {

class SkeletonRenderer;
class WorldText;
struct Animation;

/// An effect that is one skeleton, and leaves the field when its animation is over.
class SkeletonEffect : public BattleEntity {
protected:
    explicit SkeletonEffect(std::string_view skeletonPath) : skeletonPath(skeletonPath) {}

    void OnInit() override;
    /// The pause and the speed-up reach the animation; it starts at its own pace.
    void OnSpeedChanged() override;
    virtual void OnAnimationComplete(const Animation&) { HideSelf(); }

    /// Shows the entity and joins the battle. Null, after an error line, when the record is not a `Record`.
    template <class Record>
    const Record* ShowWith(Reference* userData, std::string_view recordName) {
        EntityLogicEx::OnShow(userData);
        const Record* record = DataAs<Record>();
        Start(record ? record->LevelControl : nullptr, recordName);
        return record;
    }

    SkeletonRenderer* skeleton = nullptr;

private:
    void Start(LevelControl* control, std::string_view recordName);

    std::string_view skeletonPath;
};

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
