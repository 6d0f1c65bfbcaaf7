#pragma once

#include "engine/base/Service.h"
#include "engine/tween/Tween.h"

namespace Orbek {

/// Advances the tweens that are playing, in the order they were started.
class Tweens : public Service<Tweens> {
public:
    TweenHandle Start(const Tween& timeline, Lifetime lifetime);
    void Kill(std::string_view id);
    void Update();

private:
    std::vector<std::shared_ptr<RunningTween>> running;
};

} // namespace Orbek
