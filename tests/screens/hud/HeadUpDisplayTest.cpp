/*
 * Checks the battle screen during runs: the line with the target, pausing and giving up, the
 * settlement, and the speed-ups with their timers. Taps, kills and fired events cause a change,
 * whose effect is read from the shown texts, the time scale, recorded events or the journals that
 * the local services write into the test's folder. An EventRecorder counts from where it is
 * created, so its place in a test matters. Waits are given in seconds of play, while battle time
 * runs faster during a speed-up.
 */
#include "data/managers/DataLevel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "screens/hud/HudTest.h"
#include "services/backends/LocalAdverts.h"
#include "services/backends/LocalAnalytics.h"
#include "services/backends/LocalAttribution.h"
#include "support/Journal.h"

namespace Orbek {
namespace {

class HeadUpDisplayTest : public HudTest {
protected:
    int TimesReported(std::string_view event) const {
        return static_cast<int>(JournalEvents(folder / LocalAnalytics::JournalFile, event).size());
    }

    /// Waits for the boss and kills it.
    void BeatBoss() {
        // The countdown takes 30 s, so 31 is just enough when the run has only begun. If the
        // assertion fails, only this helper is left, not the calling test.
        ASSERT_TRUE(game->WaitUntil([] { return Profile().isBossLevel; }, 31));
        // The boss needs a few ticks to enter the field; before that there would be nothing to
        // kill.
        Ticks(3);
        EXPECT_FALSE(IsShown("target_info_text"));
        KillAll(Enemies());
        Ticks(5);
    }
};

TEST_F(HeadUpDisplayTest, ARunIsReportedOnceHoweverManyLevelsItHas) {
    Start();
    StartRun();
    KillAll(Enemies());
    // Time for the next level to begin, so that the run is given up in its second level and one
    // passed level is reported.
    Wait(0.5);
    EndRun();

    EXPECT_FALSE(IsOpen(EnumUIForm::UIBattlingForm));
    EXPECT_EQ(Profile().MainLineEnterCount, 1);
    EXPECT_EQ(TimesReported("MainLine_Start_Event"), 1);
    EXPECT_EQ(TimesReported("Pass_Level_Our_Unit_Power_Level_Event"), 1);
    EXPECT_EQ(TimesReported("MainLine_End_Event"), 1);
}

TEST_F(HeadUpDisplayTest, OnlyAWonLevelOfAnEventIsReportedAsAWin) {
    Start();
    StartRun();
    // Winning a level of the main line does not make its run a win: the run is given up afterwards
    // and reports false. The boss run is given up too, but after a beaten boss it reports true.
    WinField();
    EndRun();
    StartQuietRun(LevelType::Boss);
    BeatBoss();
    EndRun();

    std::vector<bool> wins;
    for (const auto& line : ReadJournal(folder / LocalAnalytics::JournalFile))
        if (line["event"] == "MainLine_End_Event" || line["event"] == "Boss_End_Event")
            wins.push_back(line["properties"]["is_win"]);
    EXPECT_EQ(wins, (std::vector{false, true}));
}

TEST_F(HeadUpDisplayTest, ADungeonCountsKillsAfreshOnEachLevel) {
    Start();
    StartRun(LevelType::Dungeon);
    // Takes the total from the dungeon data, since each level has its own number of enemies.
    const auto counter = [](int killed, int level) {
        const int enemies = GameEntry::Data().GetData<Data::DataLevel>().GetDungeonEventData(level)->EnemyCount;
        return fmt::format("Defeated {0}/{1}", killed, enemies);
    };
    EXPECT_EQ(TextAt("target_info_text"), counter(0, 1));
    for (const std::string& expected : {counter(1, 1), counter(0, 2)}) {
        // The condition also does the fighting: each call kills the front enemy, if there is one,
        // and then reads the counter. The first wait ends after one kill; the second goes on
        // through level 1 until the counter is back at 0 with the total of level 2.
        EXPECT_TRUE(game->WaitUntil([&] {
            if (Enemies().Size() > 0)
                Kill(*Enemies().Snapshot().front());
            return TextAt("target_info_text") == expected;
        })) << expected;
    }
}

TEST_F(HeadUpDisplayTest, EachBossIsCalledOnceAfterItsOwnCountdown) {
    Start();
    EventRecorder<LoadBossLevelEventArgs> calls(GameEntry::Event());
    StartQuietRun(LevelType::Boss, 2, 3);
    EXPECT_EQ(TextAt("target_info_text"), "Boss arrives in 30");
    Wait(20.5);
    // 30 - 20.5 leaves 9.5 s, which is shown rounded up.
    EXPECT_EQ(TextAt("target_info_text"), "Boss arrives in 10");

    BeatBoss();

    // Tier and level must be those the run was started with. The next countdown is already running
    // by now but has not called its boss yet, so there is still one call.
    ASSERT_EQ(calls.events.size(), 1u);
    EXPECT_EQ(calls.events[0].Tier, 2);
    EXPECT_EQ(calls.events[0].LevelNum, 3);
    EXPECT_EQ(TextAt("target_info_text"), "Boss arrives in 30");
}

TEST_F(HeadUpDisplayTest, NoBossIsCalledBehindTheSettlementOfARun) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"won tier",
         [this] {
             // Starts at the last level of the tier, so that beating its one boss completes the
             // tier.
             StartQuietRun(LevelType::Boss, 1, Data::LevelsPerBossTier);
             BeatBoss();
         }},
        {"given up between bosses",
         [this] {
             StartQuietRun(LevelType::Boss, 1, 2);
             Tap("pause_btn");
             Tap("end_battle_btn");
         }},
    };
    for (const auto& [end, play] : ends) {
        Start();
        play();
        ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm)) << end;

        // Created after the settlement has opened, so the boss called during play is not counted.
        EventRecorder<LoadBossLevelEventArgs> calls(GameEntry::Event());
        // Longer than a whole countdown of 30 s, so one that was still running would have called
        // its boss.
        Wait(40);
        EXPECT_TRUE(calls.events.empty()) << end;
        EXPECT_FALSE(IsShown("target_info_text")) << end;
    }
}

TEST_F(HeadUpDisplayTest, TimeRunsAgainHoweverThePauseEnds) {
    Start();
    StartQuietRun();
    // All four share one run, so the way that ends it has to come last. The third changes the
    // battle state in code, without a button, and gives the form a tick to follow.
    const std::function<void()> waysOut[] = {[this] { Tap("resume_btn"); },
                                             [this] { Tap("UIBattlePauseForm/close_btn"); },
                                             [this] {
                                                 Battle().ChangeBattleState(BattleState::Battling);
                                                 Ticks(1);
                                             },
                                             [this] { EndRun(); }};
    for (const auto& leave : waysOut) {
        Tap("pause_btn");
        EXPECT_EQ(Time::Scale(), 0);
        ExpectEveryTextFits();
        leave();
        EXPECT_FALSE(IsOpen(EnumUIForm::UIBattlePauseForm));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(HeadUpDisplayTest, NoPopupStaysOpenOverTheSettlementOfAWonEpisode) {
    Start();
    for (const char* button : {"pause_btn", "UnlockNewUnitButton"}) {
        // The last level of the episode, so that killing its enemies wins the episode and not just
        // a level.
        StartRun(LevelType::MainLine, 1, Data::LevelsPerEpisode);
        SetFood(3000);
        KillAll(Enemies());
        // Pressed before the last death and released after it.
        Ticks(1);
        EXPECT_NE(game->Tap(button), "");
        Wait(0.1);
        // A popup still holding the pause would keep the scale at 0.
        EXPECT_EQ(Time::Scale(), 1) << button;
        LeaveSettlement();
    }
}

TEST_F(HeadUpDisplayTest, ADoubleTapOnGivingUpLeavesTheSettlementAlone) {
    // With a ticket, a tap on the doubling button would pay at once.
    Start({.profile = R"({"ticketSkipAd": 1})"});
    StartRun();
    WinField();
    Tap("pause_btn");
    const float coins = Profile().coinNum.f;
    // The position is kept because the button is gone by the second touch, which has to land on
    // the same spot of the settlement.
    const Vec2 button = Playtest::CenterOf("end_battle_btn");
    game->Touch(button);
    ASSERT_TRUE(game->WaitUntil([] { return IsShown("UISettlementForm/home_btn"); }, 0.2));
    EXPECT_TRUE(game->Touch(button).starts_with("UISettlementForm/"));

    // Had the second touch started an advert, it would be over by now and its reward would show in
    // the coins.
    Wait(LocalAdverts::BreakSeconds + 1);
    EXPECT_TRUE(IsOpen(EnumUIForm::UISettlementForm));
    EXPECT_EQ(Profile().coinNum.f, coins);
    EXPECT_EQ(Profile().ticketSkipAd, 1);
}

TEST_F(HeadUpDisplayTest, GivingUpSettlesEachRunOnce) {
    Start();
    // Lives through both runs, so the count must equal the number of runs so far: 1, then 2.
    EventRecorder<PauseSettleLevelEventArgs> requests(GameEntry::Event());
    for (std::size_t run = 1; run <= 2; ++run) {
        StartQuietRun();
        Tap("pause_btn");
        Tap("end_battle_btn");
        EXPECT_EQ(requests.events.size(), run);
        EXPECT_FALSE(IsOpen(EnumUIForm::UIBattlingForm));
        EXPECT_EQ(Time::Scale(), 1);
        // Not every run given up has to open a settlement, so the way home is taken only when
        // there is one.
        if (IsOpen(EnumUIForm::UISettlementForm))
            Tap("home_btn");
        Wait(2);
    }
}

TEST_F(HeadUpDisplayTest, TheBadgeFollowsTheAcceleratorAndItsStripesRun) {
    Start();
    StartQuietRun();
    const RawImage& stripes = *Playtest::Require("speed_up_forever_display").GetComponentInChildren<RawImage>();
    // The left edge of the texture section; the stripes run by shifting it, so it must differ at
    // the end.
    const float stripesAt = stripes.UvRect().min.x;
    for (const auto& [levelsLeft, badge] : {std::pair(2.0f, "x4.5"), std::pair(0.0f, "x1.5")}) {
        Fire<BattleSpeedUpBonusNumChangeEvent>(levelsLeft);
        Ticks(1);
        EXPECT_EQ(TextAt("speed_up_text"), badge);
    }
    EXPECT_NE(stripes.UvRect().min.x, stripesAt);
}

TEST_F(HeadUpDisplayTest, ATimedSpeedUpThatRunsOutIsOfferedAgain) {
    Start({.profile = R"({"lastSpeedUpTime": 3, "ticketSkipAd": 1})"});
    StartQuietRun();
    EXPECT_FALSE(IsShown("speed_up_btn"));
    // The 3 s are battle time, which passes at 1.5 times the pace, so they are used up after 2 s
    // of play.
    Wait(3);

    // The ticket pays in place of an advert, so the new time starts at once.
    Tap("speed_up_btn");
    EXPECT_FALSE(IsShown("speed_up_btn"));
    EXPECT_EQ(TextAt("time_count_down_text"), "4m:59s");
    EXPECT_EQ(Profile().ticketSkipAd, 0);
}

TEST_F(HeadUpDisplayTest, ATimedSpeedUpRunsDownOnlyWhileABattleIsFought) {
    Start({.profile = R"({"lastSpeedUpTime": 60})"});
    const auto left = [] { return Profile().lastSpeedUpTime; };
    // The time left must be exactly the same after two seconds, not just nearly so.
    const auto expectKept = [&](const char* where) {
        const float before = left();
        Wait(2);
        EXPECT_EQ(left(), before) << where;
    };
    expectKept("on the main screen");

    StartQuietRun();
    const float atStart = left();
    Wait(2);
    // Two seconds of play at the pace of 1.5 use up 3 s.
    EXPECT_NEAR(left(), atStart - 3, 0.1);
    Tap("pause_btn");
    expectKept("paused");
    Tap("resume_btn");
    EndRun();
    expectKept("after the run");
}

TEST_F(HeadUpDisplayTest, AWatchedAdvertSpeedsTheBattleUpForFiveMinutes) {
    // Without the permanent speed-up the battle falls back to its own pace when the time left runs out.
    Start({.profile = R"({"lastSpeedUpTime": 1, "hasBuyedSpeedUpForever": false})"});
    StartQuietRun();
    // The one second left is gone after about 0.7 s of play, so the units are measured at their
    // own pace.
    Wait(1.1);
    EXPECT_NEAR(UnitSpeed(), 1, 0.1);

    // Created only after the first speed-up has ended, so the event recorded is the advert's.
    EventRecorder<LevelSpeedUpEventArgs> speedUps(GameEntry::Event());
    Tap("speed_up_btn");
    ASSERT_TRUE(IsShown("AdvertBreak"));
    ASSERT_TRUE(game->WaitUntil([] { return !IsShown("AdvertBreak"); }, LocalAdverts::BreakSeconds + 1));
    Ticks(1);
    std::vector<std::string> told = JournalEvents(folder / LocalAttribution::JournalFile);
    // Session entries do not concern the advert; without them exactly one entry must remain.
    std::erase(told, "session");
    EXPECT_EQ(told, std::vector<std::string>{"ad_finish"});
    EXPECT_EQ(TimesReported("Ad_Reward_Event"), 1);
    ASSERT_EQ(speedUps.events.size(), 1u);
    EXPECT_EQ(speedUps.events[0].SpeedUpMulti, 1.5f);
    EXPECT_NEAR(Profile().lastSpeedUpTime, 300, 0.1);
    EXPECT_FALSE(IsShown("speed_up_btn"));
    // A moment of the 300 s has already passed, and the rest is shown rounded down to whole
    // seconds.
    EXPECT_EQ(TextAt("time_count_down_text"), "4m:59s");

    EXPECT_NEAR(UnitSpeed(), 1.5, 0.1);
    // Measuring the units takes play time of its own, which is why about 3 s have gone from the
    // display.
    EXPECT_EQ(TextAt("time_count_down_text"), "4m:56s");

    // The five minutes are counted in battle time, which runs at 1.5: about 198 s of play are left.
    EventRecorder<RefreshSpeedUpButtonState> runsOut(GameEntry::Event());
    // Uses 197 * 1.5 = 295.5 of the 296 to 297 s left, so the display stands at its last second.
    // The 1.5 s further down use 2.25 more and end it.
    Wait(197);
    EXPECT_EQ(TextAt("time_count_down_text"), "0m:1s");
    EXPECT_TRUE(runsOut.events.empty());
    EXPECT_FALSE(IsShown("speed_up_btn"));
    EXPECT_TRUE(IsShown("speed_up_time_display"));

    Wait(1.5);
    EXPECT_EQ(runsOut.events.size(), 1u);
    EXPECT_TRUE(IsShown("speed_up_btn"));
    EXPECT_FALSE(IsShown("speed_up_time_display"));
    EXPECT_NEAR(UnitSpeed(), 1, 0.1);
    // Counted again because the measurement has let more time pass, in which no second event may
    // come.
    EXPECT_EQ(runsOut.events.size(), 1u) << "once";
}

TEST_F(HeadUpDisplayTest, SpawnFieldsAreForDebuggingOnly) {
    Start();
    StartQuietRun();
    EXPECT_FALSE(IsShown("createOurUnit"));

    Start({.config = R"({"debugControls": true})"});
    StartQuietRun();
    InputField& field = *Playtest::Require("createOurUnit").GetComponent<InputField>();
    // The event is emitted directly, as if an entry had just been finished; text that is no number
    // and an empty entry are tried as well.
    for (const char* typed : {"2", "2x", ""})
        field.editEnded.Emit(typed);
    Wait(0.1);
    EXPECT_EQ(Ours().Size(), 2);
}

} // namespace
} // namespace Orbek
