#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace Orbek {

class RawImage;
class UIParticles;

/// Scrolls the picture of the `RawImage` on its node: the stripes of the speed-up badge.
class UISpeedUpAnim : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    RawImage* rawImage = nullptr;
    /// Widths of the picture a second.
    float moveSpeed = 2.0f;
};

/// Turns its node by the same angle every tick, whatever the time scale.
class Rotator : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;

private:
    /// Degrees a tick, counter-clockwise.
    float rotationSpeed = 0.0f;
};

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
