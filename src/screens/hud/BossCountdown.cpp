/*
 * Runs a repeating countdown that is driven by `UpdateBossLevelComingTime`. When the time is used
 * up, the next update calls the boss, and later ones hide the text. The event for the end of the
 * boss level then resets the time and the flags for another round.
 */
#include "screens/hud/BossCountdown.h"

#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationText.h"
#include "data/profile/Player.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace Orbek {

BossCountdown::BossCountdown(Label& countdownText, const UIBattlingParam& currentLevel)
    : text(countdownText), level(currentLevel) {
    events.Subscribe(this, &BossCountdown::OnBossLevelState);
    ShowTimeLeft();
}

void BossCountdown::UpdateBossLevelComingTime(float seconds) {
    if (bossLevelComingTime > 0)
        CountDown(seconds);
    else if (isLoadBossLevel || Player().userData.isBossLevel)
        text.GetNode().SetActive(false);
    else
        CallBoss();
}

void BossCountdown::Stop() {
    text.GetNode().SetActive(false);
    if (soundSerialId)
        SoundExtension::StopSound(*soundSerialId);
}

void BossCountdown::CountDown(float seconds) {
    bossLevelComingTime -= seconds;
    // The flag makes the sound start once per countdown, although the condition holds for each
    // later update too.
    if (bossLevelComingTime <= WarningSeconds && !hasTriggered10SecondWarning) {
        hasTriggered10SecondWarning = true;
        soundSerialId = SoundExtension::PlaySound(EnumSound::CountDown);
    }
    ShowTimeLeft();
}

void BossCountdown::ShowTimeLeft() {
    // Rounds up, so 29.2 seconds show as 30. The last step may overshoot: 0.1 less 0.25 is -0.15,
    // which still shows as 0.
    const int wholeSeconds = static_cast<int>(std::ceil(bossLevelComingTime));
    if (shownSeconds == wholeSeconds)
        return;
    shownSeconds = wholeSeconds;
    SetLocalText(text, TextId::UIBattlingForm_battle_boss_incomming_in_text, wholeSeconds);
}

void BossCountdown::CallBoss() {
    // Set before the event is fired, so that no later update calls the same boss again.
    isLoadBossLevel = true;
    Player().userData.isBossLevel = true;
    GameEntry::Event().Fire<LoadBossLevelEventArgs>(this, level.CurrentBossMainLineLevel, LevelType::Boss,
                                                    level.CurrentEpisode, level.CurrentLevel);
    SoundExtension::PlaySound(EnumSound::Warning);
}

void BossCountdown::OnBossLevelState(const BossLevelStateEventArgs& event) {
    text.GetNode().SetActive(!event.IsBegin);
    if (event.IsBegin)
        return;
    bossLevelComingTime = BossLevelComingTimeMax;
    isLoadBossLevel = false;
    hasTriggered10SecondWarning = false;
}

} // namespace Orbek
