/*
 * Records the sounds that taps and battles start and compares them with what is expected. Take
 * hands over what was heard since the previous call, so a Take whose result is dropped clears the
 * record for the next step. IsPlaying asks instead whether a sound is still running.
 */
#include "screens/hud/HudTest.h"
#include "support/SoundRecorder.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using ScreenSoundTest = HudTest;
using enum EnumSound;
using testing::ElementsAre;

TEST_F(ScreenSoundTest, EachTapHasItsSoundAndTheMusicLastsAsLongAsTheRun) {
    Start();
    SoundRecorder heard;
    // The last tap leaves the pause form open, from which the run is ended below.
    const std::pair<const char*, std::vector<EnumSound>> taps[] = {
        {"shop_toggle", {button}},       {"battle_toggle", {button}},    {"setting_btn", {button}},
        {"UISettingForm/close_btn", {}}, {"battle_btn", {WarDrum, BGM}}, {"pause_btn", {button}},
        {"resume_btn", {button}},        {"pause_btn", {button}},
    };
    for (const auto& [path, sounds] : taps) {
        Tap(path);
        EXPECT_EQ(heard.Take(), sounds) << path;
    }
    // Without coins in the run there would be none to collect at the end, and so no GetCoin.
    Fire<CoinDropEventArgs>(BIorF(10), Vec2(0.0f));
    Ticks(1);
    Tap("end_battle_btn");
    EXPECT_TRUE(heard.IsPlaying(BGM));
    Tap("home_btn");
    EXPECT_THAT(heard.Take(), ElementsAre(button, button, GetCoin));
    EXPECT_FALSE(heard.IsPlaying(BGM));
}

TEST_F(ScreenSoundTest, TheChestAnnouncesItselfAndTheWheelClicksItsWayToThePick) {
    Start();
    StartQuietRun();
    SoundRecorder heard;
    Wait(70);
    EXPECT_THAT(heard.Take(), ElementsAre(Award_appear));

    SetFood(3000);
    Tap("UnlockNewUnitButton");
    ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm));
    const std::vector<EnumSound> spin = heard.Take();
    // The number of clicks depends on the spin, so only a minimum is required; the sound of the
    // pick must come last.
    EXPECT_GE(std::ranges::count(spin, LuckyWheel), 8);
    EXPECT_EQ(spin.back(), LuckyWheel_get);
}

TEST_F(ScreenSoundTest, EachBossCountdownWarnsOnceAndFallsSilentWithItsRun) {
    Start();
    SoundRecorder heard;
    StartQuietRun(LevelType::Boss);
    // The boss arrives after 30 s and the countdown is heard for the last ten or so, so it is
    // playing at 21 s.
    Wait(21);
    EXPECT_TRUE(heard.IsPlaying(CountDown));
    Abandon();
    EXPECT_FALSE(heard.IsPlaying(CountDown));

    // Drops the first run's sounds, so that the exact list below covers the second run alone.
    heard.Take();
    StartQuietRun(LevelType::Boss);
    ASSERT_TRUE(game->WaitUntil([] { return Profile().isBossLevel; }, 31));
    EXPECT_THAT(heard.Take(), ElementsAre(BGM, CountDown, Warning));

    // A beaten boss is followed by another countdown in the same run.
    Ticks(3);
    KillAll(Enemies());
    ASSERT_TRUE(game->WaitUntil([] { return !Profile().isBossLevel; }, 2));
    heard.Take();
    Wait(21);
    EXPECT_EQ(std::ranges::count(heard.Take(), CountDown), 1);
}

} // namespace
} // namespace Orbek
