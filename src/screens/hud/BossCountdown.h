#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"
#include "core/forms/UIFormParams.h"

#include <optional>

namespace Orbek {

class Label;

/// Counts down to each boss of a boss event, and calls it in.
class BossCountdown {
public:
    static constexpr float BossLevelComingTimeMax = 30;
    static constexpr float WarningSeconds = 10;

    /// `currentLevel` is read when the time is up.
    BossCountdown(Label& countdownText, const UIBattlingParam& currentLevel);

    void UpdateBossLevelComingTime(float seconds);
    /// Silences the warning and hides the text.
    void Stop();

private:
    void CountDown(float seconds);
    void ShowTimeLeft();
    void CallBoss();
    void OnBossLevelState(const BossLevelStateEventArgs& event);

    Label& text;
    const UIBattlingParam& level;
    float bossLevelComingTime = BossLevelComingTimeMax;
    std::optional<int> shownSeconds;
    /// Outlasts the profile's flag, which is cleared a tick before the news of the boss's defeat restarts the count.
    bool isLoadBossLevel = false;
    bool hasTriggered10SecondWarning = false;
    std::optional<int> soundSerialId;
    EventSubscriber events;
};

} // namespace Orbek
