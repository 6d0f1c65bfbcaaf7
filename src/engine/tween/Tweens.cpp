#include "engine/tween/Tweens.h"

#include "engine/tween/RunningTween.h"

namespace Orbek {

TweenHandle Tweens::Start(const Tween& timeline, Lifetime lifetime) {
    return TweenHandle(running.emplace_back(std::make_shared<RunningTween>(timeline, std::move(lifetime))));
}

void Tweens::Kill(std::string_view id) {
    for (const auto& tween : running)
        if (tween->Id() == id)
            tween->Kill();
}

void Tweens::Update() {
    // By index: a call may start further tweens, which wait for the next tick.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        running[i]->Update();
    std::erase_if(running, [](const auto& tween) { return tween->IsOver(); });
}

} // namespace Orbek
