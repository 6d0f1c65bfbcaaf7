#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace Orbek {

class UIParticles;

/// Plays a burst of particles again and again.
class IntervalParticleSystemPlayer : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnStart() override { ScheduleNext(); }
    void OnUpdate() override;

private:
    void ScheduleNext();

    UIParticles* particleSystemToPlay = nullptr;
    /// Seconds.
    float interval = 0.0f;
    DateTime m_NextPlayTime;
};

} // namespace Orbek
