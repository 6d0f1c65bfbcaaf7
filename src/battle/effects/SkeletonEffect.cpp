/*
 * Finds the skeleton once, and at each showing resets it and joins the battle. When an animation
 * completes, the virtual OnAnimationComplete decides what follows.
 */
#include "battle/effects/SkeletonEffect.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/platform/Log.h"

namespace Orbek {

void SkeletonEffect::OnInit() {
    BattleEntity::OnInit();
    skeleton = GetNode().Find<SkeletonRenderer>(skeletonPath);
    // Connected in OnInit, not per showing, so repeated showings add no further handlers.
    skeleton->onComplete.Connect(WhileAlive(), std::bind_front(&SkeletonEffect::OnAnimationComplete, this));
}

void SkeletonEffect::Start(LevelControl* control, std::string_view recordName) {
    skeleton->ClearState();
    skeleton->SetTimeScale(1);
    if (control)
        JoinBattle(*control);
    else
        Log::Error("show entity with {0} failed", recordName);
}

void SkeletonEffect::OnSpeedChanged() {
    skeleton->SetTimeScale(speedUpRate);
}

} // namespace Orbek
