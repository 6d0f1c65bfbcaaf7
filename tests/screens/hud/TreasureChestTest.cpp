/*
 * Plays the treasure chest over a quiet run, so that a change in food or gems can be traced to the
 * chest. The run's clock brings the button; the award form behind it stops the battle and pays in
 * food or gems for a ticket or a watched advert. Tests of the award skip the clock and open the
 * form through OpenChest.
 */
#include "engine/ui/Image.h"
#include "screens/hud/HudTest.h"
#include "screens/hud/UILuckBagAwardForm.h"

namespace Orbek {
namespace {

class TreasureChestTest : public HudTest {
protected:
    static bool IsChestShown() { return IsShown("treasure_chest_btn"); }

    /// Opens chests until one has that title.
    void OpenChest(std::string_view title, UILuckBagParam found = {}) {
        // The award varies between openings, so others are closed and tried again; on a match the
        // form stays open for the caller.
        for (int attempt = 0; attempt < 50; ++attempt) {
            UIExtension::OpenUIForm(EnumUIForm::UILuckBagAwardForm, found);
            Wait(0.1);
            if (TextAt("free_award_text") == title)
                return;
            Tap("UILuckBagAwardForm/close_btn");
        }
        FAIL() << "no chest held " << title;
    }
};

TEST(TreasureChestAward, FoodGrowsWithLevelAndEpisode) {
    // Each call changes one number of the call before, so a wrong growth points at one field.
    EXPECT_NEAR(UILuckBagAwardForm::GetFoodAward({1, 5}), 2507.7f, 0.1f);
    EXPECT_NEAR(UILuckBagAwardForm::GetFoodAward({1, 6}), 3597.0f, 0.1f);
    EXPECT_NEAR(UILuckBagAwardForm::GetFoodAward({3, 6}), 5710.6f, 0.1f);
}

TEST_F(TreasureChestTest, ComesEveryMinuteAndWaitsFifteenSeconds) {
    Start();
    StartQuietRun();
    // The chest is due at 60 seconds and stays for 15: at 59.8 + 7.7 = 67.5 half its time is left,
    // at 75.1 it is gone.
    Wait(59.8);
    EXPECT_FALSE(IsChestShown());
    Wait(7.7);
    EXPECT_NEAR(Playtest::Require("treasure_chest_btn/Image").GetComponent<Image>()->FillAmount(), 0.5f, 0.01f);
    Wait(7.6);
    EXPECT_FALSE(IsChestShown());
    ASSERT_TRUE(game->WaitUntil(IsChestShown, 60));

    Tap("treasure_chest_btn");
    EXPECT_EQ(Time::Scale(), 0);
    ExpectEveryTextFits();
    Tap("UILuckBagAwardForm/close_btn");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game->WaitUntil(IsChestShown, 59));
    EXPECT_EQ(Food(), 0);
    EXPECT_EQ(Profile().gem, 0);
}

TEST_F(TreasureChestTest, ATicketPaysForTheFoodOnce) {
    Start({.profile = R"({"ticketSkipAd": 2})"});
    StartQuietRun();
    OpenChest("Free food");
    EXPECT_EQ(TextAt("award_text"), "851");
    EXPECT_TRUE(IsShown("UILuckBagAwardForm/ad_ticket_icon"));

    // The point is taken once, so both touches hit the same spot whatever the first does to the
    // form.
    const Vec2 button = Playtest::CenterOf("UILuckBagAwardForm/ad_btn");
    game->Touch(button);
    game->Touch(button);
    EXPECT_EQ(Food(), 0) << "the food is still flying";
    Wait(2);
    EXPECT_FLOAT_EQ(Food(), 851.5f);
    EXPECT_EQ(Profile().ticketSkipAd, 1);
}

TEST_F(TreasureChestTest, GemsNeedTheWholeAdvertAndAreCountedAsTheyArrive) {
    Start({.profile = R"({"gem": 7})"});
    StartQuietRun();
    OpenChest("Free gems");
    Tap("UILuckBagAwardForm/ad_btn");
    Wait(1);
    Tap("AdvertBreak/close_btn");
    Wait(2);
    // An advert closed early pays nothing and leaves the chest open for another try, with the
    // battle still stopped.
    EXPECT_EQ(Profile().gem, 7);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("UILuckBagAwardForm/ad_btn");
    ASSERT_TRUE(game->WaitUntil([] { return !IsOpen(EnumUIForm::UILuckBagAwardForm); }));
    EXPECT_EQ(Profile().gem, 12);
    Wait(1);
    // The profile already holds 7 + 5 = 12, but the pop-up keeps 7 until the gems land, then
    // slides out past x = 0.
    EXPECT_EQ(TextAt("gem_pop_up/gem_num"), "7");
    EXPECT_GT(Playtest::CenterOf("gem_pop_up/gem").x, 0);
    Wait(3);
    EXPECT_EQ(TextAt("gem_pop_up/gem_num"), "12");
    EXPECT_LT(Playtest::CenterOf("gem_pop_up/gem_num").x, 0);
}

TEST_F(TreasureChestTest, TheGemsOfAWatchedAdvertAreSavedAtOnce) {
    Start({.profile = R"({"gem": 7})"});
    StartQuietRun();
    OpenChest("Free gems");
    Tap("UILuckBagAwardForm/ad_btn");
    ASSERT_TRUE(game->WaitUntil([] { return !IsOpen(EnumUIForm::UILuckBagAwardForm); }));
    // What a kill would leave.
    EXPECT_EQ(Data::SaveFile(folder / "player.es3").Load().value().gem, 12);
}

TEST_F(TreasureChestTest, AHugeAwardStaysPositive) {
    Start({.profile = R"({"ticketSkipAd": 1})"});
    StartQuietRun();
    OpenChest("Free food", {.currentEpisode = 60, .currentLevel = 30});
    EXPECT_FALSE(TextAt("award_text").starts_with('-'));
    Tap("UILuckBagAwardForm/ad_btn");
    Wait(2);
    // This is beyond a 32-bit integer, which ends near 2.1e9.
    EXPECT_GT(Food(), 1e10f);
}

TEST_F(TreasureChestTest, EventRunsHaveNoChestAndOnlyABossRunCallsABoss) {
    for (const LevelType event : {LevelType::Dungeon, LevelType::Boss}) {
        Start();
        StartQuietRun(event);
        // Holds the field while the time runs.
        const Unit guard = Spawn(EnumUnit::Warrior, {0, 0}, Dummy);
        EventRecorder<LoadBossLevelEventArgs> bossCalls(GameEntry::Event());
        // Past the first minute, and past a boss countdown.
        for (int second = 0; second < 75; ++second) {
            Wait(1);
            // A run that ended early would show no chest either and pass for the wrong reason.
            ASSERT_TRUE(IsOpen(EnumUIForm::UIBattlingForm)) << second;
            EXPECT_FALSE(IsChestShown()) << second;
        }
        EXPECT_EQ(bossCalls.events.size(), event == LevelType::Boss ? 1u : 0u);
    }
}

TEST_F(TreasureChestTest, NoneComesBehindTheSettlementOfAWonEpisode) {
    Start();
    StartRun(LevelType::MainLine, 1, Data::LevelsPerEpisode);
    KillAll(Enemies());
    ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm));
    // 70 seconds outlast the one-minute interval of the chest.
    EXPECT_FALSE(game->WaitUntil(IsChestShown, 70));
}

} // namespace
} // namespace Orbek
