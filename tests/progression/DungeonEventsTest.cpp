/*
 * Plays the daily dungeon and boss events through their screens: which event a date opens, what an
 * entry costs, how adverts and tickets bring keys, and what the prepare popup and reward list
 * show. StartOnDayOf starts a game and then writes the event and its time straight into the
 * profile, so a test has to open the dungeon tab afterwards for the widgets to follow. A run goes
 * from OpenPrepareForm over a tap on an entry button to PlayToSettlement, which ends on the
 * dungeon tab again, ready for another pass. Reward amounts are looked up in the data classes, so
 * retuning them doesn't break the tests.
 */
#include "core/assets/LoadCaches.h"
#include "data/managers/DataLevel.h"
#include "data/profile/Progress.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "progression/dungeons/DailyEvents.h"
#include "services/backends/LocalAdverts.h"
#include "support/BattleTest.h"

namespace Orbek {
namespace {

// In seconds, which is what MoveClock is given here.
constexpr double Day = 24 * 60 * 60;

class DungeonEventsTest : public BattleTest {
protected:
    /// A player who has unlocked the dungeon tab, and for whom today's event is chosen already.
    void StartOnDayOf(LevelType event, GameSetup setup = {}) {
        // Replaces any profile that the caller has put into the setup; the other fields, such as
        // the start time, are kept.
        setup.profile = R"({"currentHighestEpisode": 2})";
        Start(setup);
        // Start loads the profile, so these writes must follow it. 0 stands for the dungeon and 1
        // for the boss; stamping the choice with the current time keeps the next visit on the same
        // date from switching.
        Profile().dungeonOrBoss = event == LevelType::Boss ? 1 : 0;
        Profile().dungeonBossEventTime = Clock::Now();
    }

    // With no free entry and no key, the advert button is the only way into a run. Call it before
    // the tab or popup opens, because it only changes the profile.
    void SpendEveryEntry() { Profile().dungeonFreeTime = Profile().bossFreeTime = Profile().dungeonKey = 0; }

    /// Opens the tab anew.
    void VisitTab() {
        // The detour makes the second tap a real change of page even when the dungeon tab is
        // already showing.
        Tap("battle_toggle");
        Tap("dungeon_toggle");
    }

    void OpenPrepareForm(LevelType event) {
        VisitTab();
        Tap(event == LevelType::Boss ? "boss_event_enter_btn" : "dungeon_event_enter_btn");
    }

    void WatchAdvert() {
        // The extra second lets the break run out completely, so that its outcome is there when
        // the method returns.
        Tap("ad_enter_battle_btn");
        Wait(LocalAdverts::BreakSeconds + 1);
    }

    /// Wins the first level of the run that has just begun, loses the second, and takes the reward home.
    void PlayToSettlement(LevelType event) {
        EXPECT_EQ(Battle().levelInitData.currentLevelType, event);
        EXPECT_EQ(Ours().Size(), 1);
        EXPECT_FALSE(IsOpen(EnumUIForm::UIDungeonsForm) || IsOpen(EnumUIForm::UIDungonPrepareForm));

        // Only the difference is compared later, so earlier runs and their bottles don't matter.
        const int redBottles = Profile().redBottleNum;
        // This condition also acts: each check kills the enemies alive at that moment, so later
        // arrivals fall too, until the stored progress reads level 2.
        const auto slayUntilSecondLevel = [event] {
            KillAll(Enemies());
            return Data::Progress::Of(Profile(), event).level == 2;
        };
        // A fatal failure only returns from this helper, not from the test, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game->WaitUntil(slayUntilSecondLevel, 120));
        // Level 1 is won and level 2 has begun, so losing every unit now ends the run with the
        // reward for level 1 of tier 1, the (1, 1) expected below.
        KillAll(Ours());
        ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm));
        LeaveSettlement();
        ASSERT_TRUE(IsOpen(EnumUIForm::UIDungeonsForm));
        // Gives the reward time to arrive before the bottles are counted.
        Wait(3);
        EXPECT_EQ(Profile().redBottleNum - redBottles, event == LevelType::Boss
                                                           ? Data::BossEventData::BossRewardRedBottle(1, 1)
                                                           : Data::DungeonEventData::DungeonRewardRedBottle(1, 1));
    }

    // Exactly one event must be masked, and the masked one is closed. If both or neither are, the
    // expectation fails but a value is still returned, decided by the dungeon's mask alone.
    static LevelType OpenEvent() {
        EXPECT_NE(IsShown("dungeon_unlock_mask"), IsShown("boss_unlock_mask"));
        return IsShown("dungeon_unlock_mask") ? LevelType::Boss : LevelType::Dungeon;
    }

    /// The shown dots of the prepare popup: '#' for a level reached, '.' for one ahead.
    static std::string Dots() {
        std::string dots;
        // Hidden dots are skipped, so the length of the result is the number of levels: level 4 of
        // 7 reads "####...". The sprite is fetched before that check, so hidden children need an
        // Image as well.
        for (const auto& dot : Playtest::Require("level_process").Children()) {
            const Sprite* sprite = dot->GetComponent<Image>()->GetSprite();
            if (dot->ActiveSelf())
                dots += sprite == SpriteLoadManage::Sprite("DungeonForm", "dxc_dian_lv") ? '#' : '.';
        }
        return dots;
    }
};

TEST_F(DungeonEventsTest, ANewPlayerHasAFreeEntryToEachEventButOnlyTodaysCanBeTapped) {
    StartOnDayOf(LevelType::Dungeon);
    VisitTab();
    EXPECT_EQ(TextAt("dungeon_tier_info"), "Tier 1");
    EXPECT_EQ(TextAt("dungeon_process_info"), "1/10");
    EXPECT_EQ(TextAt("boss_process_info"), "1/7");
    EXPECT_TRUE(IsShown("dungeon_free_text") && IsShown("boss_free_text"));
    EXPECT_FALSE(IsShown("dungeon_event_enter_btn/key"));
    // Both events advertise a free entry, so the difference between them lies only in whether a
    // tap can get to the button.
    EXPECT_TRUE(Playtest::Widget("dungeon_event_enter_btn")->reachable);
    EXPECT_FALSE(Playtest::Widget("boss_event_enter_btn")->reachable);
}

TEST_F(DungeonEventsTest, TheEventsSwitchOnceOnEveryNewDate) {
    // The steps add up: 23:51, then 00:11 on 1 April, 12:11 that day, 1 May and 3 May. The jump to
    // 1 May keeps the day number, so a check of that number alone would miss it. Thirty days, and
    // later two, still cause a single switch, because it happens once per visit on a new date and
    // not once per day passed.
    StartOnDayOf(LevelType::Dungeon, {.now = "2026-03-31T23:50:00"});
    const struct {
        const char* when;
        double secondsLater;
        LevelType expected;
    } visits[] = {
        {"the same day", 60, LevelType::Dungeon},     {"just past midnight, in a new month", 20 * 60, LevelType::Boss},
        {"later that day", Day / 2, LevelType::Boss}, {"the same day of the next month", 30 * Day, LevelType::Dungeon},
        {"two days later", 2 * Day, LevelType::Boss},
    };
    for (const auto& visit : visits) {
        Playtest::MoveClock(visit.secondsLater);
        VisitTab();
        EXPECT_EQ(OpenEvent(), visit.expected) << visit.when;
    }
    // The date is unchanged, so the choice must come back from the saved profile and not switch
    // again.
    Restart();
    VisitTab();
    EXPECT_EQ(OpenEvent(), LevelType::Boss);
}

TEST_F(DungeonEventsTest, AStoredEventThatDoesNotExistBecomesTheDungeon) {
    StartOnDayOf(LevelType::Dungeon);
    // Neither 0 nor 1. The visit must fall back to the dungeon, write 0 back into the profile and
    // log the rejected value.
    Profile().dungeonOrBoss = 2;
    VisitTab();
    EXPECT_EQ(OpenEvent(), LevelType::Dungeon);
    EXPECT_EQ(Profile().dungeonOrBoss, 0);
    EXPECT_TRUE(log.Contains("错误数值: 2"));
}

TEST_F(DungeonEventsTest, TheTutorialLeadsToTheDungeonEvenOnANewDate) {
    // StartOnDayOf is left out on purpose: nothing stamps today's date, so the page has to settle
    // on the dungeon by itself.
    Start({.profile = R"({"currentHighestEpisode": 2})"});
    // Marks the step as not yet done, which makes its finger due again.
    Profile().GuideInfo[GuideStep::DungeonUnlock] = false;
    Tap("dungeon_toggle");
    Wait(0.3);
    EXPECT_TRUE(IsShown("finger_skeleton"));
    // Tapping the pointed button both opens the popup and completes the step.
    Tap("dungeon_event_enter_btn");
    EXPECT_TRUE(IsOpen(EnumUIForm::UIDungonPrepareForm));
    EXPECT_FALSE(IsShown("finger_skeleton"));
    EXPECT_FALSE(Player().CheckGuideShouldBeShow(GuideStep::DungeonUnlock));
}

TEST_F(DungeonEventsTest, RunsCostTheFreeEntryFirstThenAKeyAndEndOnTheDungeonTab) {
    for (const LevelType event : {LevelType::Dungeon, LevelType::Boss}) {
        const bool isBoss = event == LevelType::Boss;
        SCOPED_TRACE(isBoss ? "boss" : "dungeon");
        StartOnDayOf(event);
        // A new profile holds one free entry for each event and one shared key. The first pass
        // uses the free entry and leaves the key at 1; the second finds no free entry and takes
        // the key to 0.
        for (const int keysLeft : {1, 0}) {
            OpenPrepareForm(event);
            EXPECT_EQ(IsShown("normal_enter_battle_btn/free_text"), keysLeft == 1);
            Tap("normal_enter_battle_btn");
            EXPECT_EQ(Profile().dungeonKey, keysLeft);
            // Only the counter of the event being played may drop; the other keeps its 1 through
            // both passes.
            EXPECT_EQ(Profile().bossFreeTime, isBoss ? 0 : 1);
            EXPECT_EQ(Profile().dungeonFreeTime, isBoss ? 1 : 0);
            ASSERT_NO_FATAL_FAILURE(PlayToSettlement(event));
            EXPECT_TRUE(IsShown(isBoss ? "boss_event_enter_btn/key" : "dungeon_event_enter_btn/key"));
        }
    }
}

TEST_F(DungeonEventsTest, AnAdvertOrATicketGivesTwoKeysAndOneOfThemPaysForARun) {
    for (const LevelType event : {LevelType::Dungeon, LevelType::Boss}) {
        for (const int tickets : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "event " << static_cast<int>(event) << ", tickets " << tickets);
            StartOnDayOf(event);
            SpendEveryEntry();
            Player().AddTicketSkipAd(tickets);
            OpenPrepareForm(event);
            EXPECT_FALSE(IsShown("normal_enter_battle_btn"));
            EXPECT_TRUE(IsShown(tickets ? "ad_enter_battle_btn/ad_ticket_icon" : "ad_enter_battle_btn/ad_icon"));

            Tap("ad_enter_battle_btn");
            // A ticket pays at once, while an advert pays only after its break. The same wait
            // follows in both cases, so a ticket that also started an advert would show up as
            // extra keys.
            EXPECT_EQ(Profile().dungeonKey, tickets ? 2 : 0);
            Wait(LocalAdverts::BreakSeconds + 1);
            EXPECT_EQ(Profile().dungeonKey, 2);
            EXPECT_EQ(Profile().ticketSkipAd, 0);

            Tap("normal_enter_battle_btn");
            ASSERT_NO_FATAL_FAILURE(PlayToSettlement(event));
            // Two keys gained, one spent on the run.
            EXPECT_EQ(TextAt("key_num"), "1");
        }
    }
}

TEST_F(DungeonEventsTest, TheKeyAdvertComesBackWithANewDateAndNotWithARestart) {
    StartOnDayOf(LevelType::Dungeon, {.now = "2026-03-31T23:00:00"});
    SpendEveryEntry();
    // Past midnight at the end of a month, then to the same day of the next.
    for (const double secondsLater : {0.0, Day / 12, 30 * Day}) {
        Playtest::MoveClock(secondsLater);
        VisitTab();
        // The open event changes with the date, so it is read off the page instead of being fixed.
        OpenPrepareForm(OpenEvent());
        WatchAdvert();
        EXPECT_EQ(Profile().dungeonKey, 2);

        // Clears the two keys just earned, so that after the restart only a renewed advert could
        // make a button usable, and on the same date there must be none.
        SpendEveryEntry();
        Restart();
        VisitTab();
        EXPECT_FALSE(IsInteractable("dungeon_event_enter_btn") || IsInteractable("boss_event_enter_btn"));
    }
}

TEST_F(DungeonEventsTest, AFailedAdvertGivesNoKeysAndStaysOnOffer) {
    StartOnDayOf(LevelType::Boss);
    SpendEveryEntry();
    // The component is looked up after the start and set before the advert is asked for.
    Scene::FindComponent<LocalAdverts>()->failDisplay = true;
    OpenPrepareForm(LevelType::Boss);
    WatchAdvert();
    EXPECT_EQ(Profile().dungeonKey, 0);
    EXPECT_TRUE(IsInteractable("ad_enter_battle_btn"));
}

TEST_F(DungeonEventsTest, ALowerTierShowsAsClearedAndCanBeEntered) {
    StartOnDayOf(LevelType::Boss);
    Profile().currentBossEventTier = 3;
    Profile().currentBossEventHighestLevel = 4;
    OpenPrepareForm(LevelType::Boss);
    // Level 4 reached in tier 3, of seven levels; there is no tier beyond the current one to step
    // to.
    EXPECT_EQ(Dots(), "####...");
    EXPECT_FALSE(IsShown("next_tier_btn"));

    // From tier 3 two steps lead to tier 1, where the button back disappears, and one step forward
    // gives tier 2. As a tier below the current one it counts as cleared, with all seven dots lit.
    Tap("last_tier_btn");
    Tap("last_tier_btn");
    EXPECT_FALSE(IsShown("last_tier_btn"));
    Tap("next_tier_btn");
    EXPECT_EQ(TextAt("UIDungeonPrepareForm/tier_text"), "Tier 2");
    EXPECT_EQ(TextAt("UIDungeonPrepareForm/highest_level_text"), "Highest level 7");
    EXPECT_EQ(Dots(), "#######");

    Tap("normal_enter_battle_btn");
    // The run must take the tier on display and not the player's highest.
    EXPECT_EQ(Battle().levelInitData.currentSpecialLevelTier, 2);
}

TEST_F(DungeonEventsTest, TheRewardListShowsTheFirstTiersAmountsAndLeadsBackToTheSameEvent) {
    StartOnDayOf(LevelType::Boss);
    Profile().currentBossEventTier = 2;
    OpenPrepareForm(LevelType::Boss);
    Tap("reward_btn");
    EXPECT_FALSE(IsOpen(EnumUIForm::UIDungonPrepareForm));
    // Rows count from 0, so row6 holds level 7, the boss's last, and a row7 would be one too many.
    EXPECT_FALSE(IsShown("UIDungeonRewardForm/row7"));
    EXPECT_EQ(TextAt("row6/level_num"), "Level 7");
    EXPECT_EQ(TextAt("row6/gem_num"), "x" + std::to_string(Data::BossEventData::BossRewardGem(7, 1)));
    EXPECT_EQ(TextAt("row6/red_bottle_num"), "x" + std::to_string(Data::BossEventData::BossRewardRedBottle(7, 1)));
    Tap("last_tier_btn");
    EXPECT_EQ(TextAt("UIDungeonRewardForm/tier"), "Tier 1");

    // The prepare popup remembers its event only for as long as its pool keeps it.
    Wait(600);
    Tap("UIDungeonRewardForm/close_btn");
    // The title proves that the reward list handed the event on, since the popup may have been
    // built anew by now.
    EXPECT_EQ(TextAt("UIDungeonPrepareForm/title"), "Boss Hunt");
    EXPECT_TRUE(IsShown("normal_enter_battle_btn/free_text"));
}

} // namespace
} // namespace Orbek
