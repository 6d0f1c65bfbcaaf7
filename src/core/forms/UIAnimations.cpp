/*
 * Small looping effects, each advanced by its own OnUpdate: a scrolling picture, a turning node
 * and a repeated particle burst. The scroll follows Time::Delta, the turn counts ticks and the
 * bursts follow Clock.
 */
#include "core/forms/UIAnimations.h"

#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIParticles.h"

namespace Orbek {

void UISpeedUpAnim::Configure(const Properties& properties) {
    properties.Read("moveSpeed", moveSpeed);
}

void UISpeedUpAnim::OnCreate() {
    rawImage = &GetNode().GetOrAddComponent<RawImage>();
}

void UISpeedUpAnim::OnUpdate() {
    const float u = rawImage->UvRect().min.x - Time::Delta() * moveSpeed;
    // The offset runs from 0 down to -1 and starts over: at speed 2, a 0.02 s tick takes -0.98 to
    // -1.02, which becomes 0.
    rawImage->SetUvRect(Rect::FromSize({u < -1.0f ? 0.0f : u, 0.0f}, Vec2(1.0f)));
}

void Rotator::Configure(const Properties& properties) {
    // One number or [x, y, z]; a flat picture turns only about z.
    rotationSpeed = properties.Get("rotationSpeed", Vec3(0.0f)).z;
}

void Rotator::OnUpdate() {
    // fmod keeps the sign: 358 + 5 gives 3, and -358 - 5 gives -3.
    GetNode().SetLocalAngle(std::fmod(GetNode().LocalAngle() + rotationSpeed, 360.0f));
}

void IntervalParticleSystemPlayer::Configure(const Properties& properties) {
    particleSystemToPlay = properties.FindComponent<UIParticles>("particleSystemToPlay");
    properties.Read("interval", interval);
}

void IntervalParticleSystemPlayer::OnUpdate() {
    if (!particleSystemToPlay || Clock::Now() < m_NextPlayTime)
        return;
    particleSystemToPlay->Play();
    ScheduleNext();
}

void IntervalParticleSystemPlayer::ScheduleNext() {
    // Counted from now, so a late tick causes no run of catch-up bursts. An interval of 0 plays on
    // every tick.
    m_NextPlayTime = Clock::Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(interval));
}

} // namespace Orbek
