/*
 * Replays a particle effect each time the interval has passed, checking the clock on every update.
 */
#include "core/forms/IntervalParticleSystemPlayer.h"

#include "engine/scene/Properties.h"
#include "engine/ui/UIParticles.h"

namespace Orbek {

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
    // Counted from the present play, so a late frame delays the next one instead of causing a
    // burst. Fractions survive: 2.5 means 2.5 seconds.
    m_NextPlayTime = Clock::Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(interval));
}

} // namespace Orbek
