#pragma once

#include "battle/units/BattleEntity.h"

namespace Orbek {

class SkeletonRenderer;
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

} // namespace Orbek
