/*
 * Shows short effects that share one path: ShowWith checks the record and joins the battle, then a
 * single animation is played, whose completion hides the entity through the base class. The coin
 * drop also fades a text while its animation runs.
 */
#include "battle/effects/VisualEffects.h"

#include "battle/effects/EffectRecords.h"
#include "core/util/IntStringUtility.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/platform/Log.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

namespace Orbek {

void EntityBoomObject::OnShow(Reference* userData) {
    if (!ShowWith<EntityDataBoomObject>(userData, "EntityDataBoomUnit"))
        return;
    if (const auto& animations = skeleton->Data().animations; !animations.empty()) {
        // Takes the first animation whatever its name. With none to play, no completion would come
        // to hide the entity, hence the explicit HideSelf below.
        skeleton->Play(animations.front());
    } else {
        Log::Error("boom skeleton has no animation. entityName:{0}", GetNode().Name());
        HideSelf();
    }
}

void EntityCriticalStrike::OnShow(Reference* userData) {
    if (ShowWith<EntityDataCriticalStrike>(userData, "EntityDataCriticalStrike"))
        skeleton->Play("animation");
}

void EntityCoinDrop::OnInit() {
    SkeletonEffect::OnInit();
    // Needs the skeleton that the base OnInit has just found.
    extraCoinNum = skeleton->GetNode().Find<WorldText>("coin_num");
}

void EntityCoinDrop::OnShow(Reference* userData) {
    const auto* record = ShowWith<EntityDataCoinDrop>(userData, "EntityDataCoinDrop");
    if (!record)
        return;
    extraCoinNum->SetText("+" + IntStringUtility::BIorFToString3WithoutFloat(record->ExtraCoinNum));
    const auto setAlpha = [this](float alpha) {
        extraCoinNum->SetTextColor(extraCoinNum->TextColor().WithAlpha(alpha));
    };
    // The easing keeps the text almost opaque at first: halfway, at 0.4 seconds, alpha is still
    // about 0.97.
    Tween::Value(1, 0, 0.8f, setAlpha, Ease::InExpo).Play(WhileShown());
    // Makes the text opaque at once, as the last showing may have left it faded.
    setAlpha(1);
    skeleton->Play("jinbi");
}

void EntityDeathUnit::OnShow(Reference* userData) {
    if (ShowWith<EntityDataDeathUnit>(userData, "EntityDataDeathUnit"))
        skeleton->Play("boom");
}

void EntityKnockBackUnit::OnShow(Reference* userData) {
    if (ShowWith<EntityDataKnockBackUnit>(userData, "EntityDataKnockBackUnit"))
        skeleton->Play("pengzhuang");
}

} // namespace Orbek
