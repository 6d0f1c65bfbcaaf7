/*
 * Checks what a finished run pays out and records, by driving the settlement form through its
 * buttons and reading the results back from the profile and the widgets' text. Most tests start a
 * game from a JSON profile, open the form through Settle, tap home_btn or ad_btn, and then compare
 * currencies, open forms or records. Opening the form can already change the profile, so the order
 * of settling, tapping and checking matters. The last test covers a separate gift form that must
 * also pay once.
 */
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "support/BattleTest.h"

#include <limits>

namespace Orbek {
namespace {

class SettlementTest : public BattleTest {
protected:
    struct Rewards {
        int coins = 0;
        int gems = 0;
        int redBottles = 0;
    };

    /// Opens the form over a run with the head-up display still there, as the end of an episode does.
    void Settle(LevelType type, Rewards rewards, int episode = 1, int level = 1) {
        // The run is started with 1, 1 whatever the test asks for; episode and level reach only
        // the form's parameter, so episode 5, level 12 can be settled without being played.
        StartRun(type, 1, 1);
        UIExtension::OpenUIForm(
            EnumUIForm::UISettlementForm,
            UISettlementParam::Create(false, type, episode, level, rewards.coins, rewards.gems, rewards.redBottles));
        Wait(0.1);
    }
};

TEST_F(SettlementTest, ADoubleTapPaysOnceAndStartsNothing) {
    for (const glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400)}) {
        for (const auto& [button, coins] : {std::pair("home_btn", 100), std::pair("UISettlementForm/ad_btn", 200)}) {
            Start({.profile = R"({"ticketSkipAd": 2})", .size = size});
            Settle(LevelType::MainLine, {.coins = 100});
            EXPECT_FALSE(Playtest::Widget("pause_btn")->reachable);
            // The place is taken once, before the first touch, so the later touches hit the same
            // spot on whatever form lies there by then.
            const Vec2 place = Playtest::CenterOf(button);
            for (int tap = 0; tap < 4; ++tap)
                game->Touch(place);
            Wait(0.1);
            EXPECT_EQ(Profile().coinNum.f, coins);
            // Going home pays the plain 100 and keeps both tickets; the advert button spends one
            // ticket and pays 2 * 100 = 200.
            EXPECT_EQ(Profile().ticketSkipAd, coins == 100 ? 2 : 1);
            EXPECT_EQ(Profile().battleCountNum, 1);
            EXPECT_TRUE(IsOpen(EnumUIForm::UIBattlePrepareForm));
        }
    }
}

TEST_F(SettlementTest, OnlyAWholeAdvertDoubles) {
    Start();
    Settle(LevelType::MainLine, {.coins = 2730});
    EXPECT_EQ(TextAt("UISettlementForm/coin_num"), "+2.73k");
    Tap("UISettlementForm/ad_btn");
    EXPECT_FALSE(Playtest::Widget("home_btn")->reachable);
    Tap("AdvertBreak/close_btn");
    EXPECT_TRUE(IsOpen(EnumUIForm::UISettlementForm));
    EXPECT_EQ(Profile().coinNum.f, 0);

    Wait(3);
    Tap("UISettlementForm/ad_btn");
    // Six seconds outlast the break, so the reward is paid without a tap to close it: 2 * 2730 =
    // 5460.
    Wait(6);
    EXPECT_FALSE(IsOpen(EnumUIForm::UISettlementForm));
    EXPECT_EQ(Profile().coinNum.f, 5460);
}

TEST_F(SettlementTest, AHugeRewardDoesNotWrapWhenDoubled) {
    Start({.profile = R"({"ticketSkipAd": 1})"});
    // Doubled, this is 4'000'000'000, above the largest 32-bit int, 2'147'483'647, so the payment
    // must stop at that limit.
    Settle(LevelType::MainLine, {.coins = 2'000'000'000});
    Tap("UISettlementForm/ad_btn");
    EXPECT_EQ(Profile().coinNum.f, static_cast<float>(std::numeric_limits<int>::max()));
}

TEST_F(SettlementTest, AnEventPaysGemsAtOnceAndDoublesOnlyTheRedBottles) {
    for (const auto& [type, sign] : {std::pair(LevelType::Dungeon, "+"), std::pair(LevelType::Boss, "x")}) {
        Start({.profile = R"({"ticketSkipAd": 1, "currentHighestEpisode": 2})"});
        Settle(type, {.gems = 3, .redBottles = 40});
        EXPECT_EQ(Profile().gem, 3);
        EXPECT_EQ(TextAt("UISettlementForm/gem_num"), sign + std::string("3"));
        EXPECT_EQ(TextAt("UISettlementForm/red_bottle_num"), sign + std::string("40"));

        Tap("UISettlementForm/ad_btn");
        EXPECT_EQ(std::ranges::count(Playtest::OpenForms(), static_cast<int>(EnumUIForm::UIItemsFlyForm)), 2);
        EXPECT_EQ(TextAt("red_bottle_anim_num"), "0");
        EXPECT_EQ(TextAt("gem_num_anim"), "0");
        Wait(1.5);
        EXPECT_TRUE(IsOpen(EnumUIForm::UIDungeonsForm));
        // The red bottles appear in coin_num here: 2 * 40 = 80, while the gems stay at 3.
        EXPECT_EQ(TextAt("UIMainForm/coin_num"), "80");
        EXPECT_EQ(TextAt("UIMainForm/gem_num"), "3");
    }
}

TEST_F(SettlementTest, OnlyABetterRunOfTheLatestEpisodeOrTierSetsARecord) {
    Start({.profile = R"({"currentHighestEpisode": 5, "currentEpisodeHighestLevel": 8, "currentDungeonEventTier": 2,
                          "currentBossEventTier": 2, "currentBossEventHighestLevel": 4})"});
    using enum LevelType;
    // The rows share one game and run in order, and record refers into the live profile, so it
    // shows the value after the row's own run.
    const struct {
        LevelType type;
        int episode, level, shown;
        const int& record;
        int recorded;
    } runs[] = {
        {MainLine, 3, 12, 30, Profile().currentEpisodeHighestLevel, 8},
        {MainLine, 5, 6, 8, Profile().currentEpisodeHighestLevel, 8},
        {MainLine, 5, 12, 12, Profile().currentEpisodeHighestLevel, 12},
        {Dungeon, 1, 3, 10, Profile().currentDungeonEventHighestLevel, 1},
        {Dungeon, 2, 3, 3, Profile().currentDungeonEventHighestLevel, 3},
        {Boss, 1, 5, 7, Profile().currentBossEventHighestLevel, 4},
        {Boss, 3, 2, 2, Profile().currentBossEventHighestLevel, 2},
    };
    for (const auto& run : runs) {
        Settle(run.type, {}, run.episode, run.level);
        EXPECT_EQ(TextAt("UISettlementForm/tier_text"),
                  (run.type == MainLine ? "Episode " : "Tier ") + std::to_string(run.episode));
        EXPECT_EQ(TextAt("UISettlementForm/hightest_level_text"), "Highest level " + std::to_string(run.shown));
        // In the latest episode, 5, level 6 leaves the record at 8 and level 12 raises it. Episode
        // 3 changes nothing, although 12 beats 8. Boss tier 3 is above the current 2, so its level
        // 2 replaces the 4.
        EXPECT_EQ(run.record, run.recorded);
        Tap("home_btn");
    }
}

TEST_F(SettlementTest, TheWorkshopGiftIsPaidAndSavedOnce) {
    Start({.profile = R"({"battleCountNum": 1})"});
    UIExtension::OpenUIForm(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
    Wait(0.1);
    const Vec2 button = Playtest::CenterOf("claim_btn");
    game->Touch(button);
    game->Touch(button);
    // Loading again after two touches shows that the claim was stored, with a single payment.
    Player().LoadData();
    EXPECT_EQ(Profile().coinNum.f, 100);
    EXPECT_TRUE(Profile().unlockRewardInfo[EnumFunction::Upgrade_Unlock]);
}

} // namespace
} // namespace Orbek
