/*
 * Closes the game at chosen points of a run, starts it again and checks what the profile then
 * holds. A table drives one test: each case begins from an empty profile, starts a run, reports 40
 * coins, lets its own step bring the run to the point of closing, and restarts. The expectations
 * cover the payment, the record and the tutorial, so a run settled twice or not at all fails its
 * case.
 */
#include "battle/level/LevelRewards.h"
#include "data/profile/Progress.h"
#include "support/BattleTest.h"

namespace Orbek {
namespace {

/// A game that is shut down while a run is on or its settlement is shown, and started again on what it saved.
class ClosedRunTest : public BattleTest {
protected:
    // The defaulted comparison covers all four fields, so a case that leaves a field out claims
    // that it is zero.
    struct Won {
        int coins = 0;
        int gems = 0;
        int redBottles = 0;
        int battles = 0;
        bool operator==(const Won&) const = default;
    };

    static Won Held() {
        return {static_cast<int>(Profile().coinNum.f), Profile().gem, Profile().redBottleNum, Profile().battleCountNum};
    }

    // The amount is the run's total and not an addition: in the case that wins nothing, a report
    // of 0 cancels the 40 before it.
    void ReportCoins(float coins) {
        Fire<BattleCoinChangeEventArgs>(BIorF(coins));
        Ticks(1);
    }
};

TEST_F(ClosedRunTest, TheRunIsSettledAsTheHomeButtonWouldWithoutTheAdvertAndPaidOnce) {
    using enum LevelType;
    Start();
    const EventReward dungeon = LevelRewards::GetEventReward(Dungeon, 2, 1);
    const EventReward boss = LevelRewards::GetEventReward(Boss, 2, 1);
    // The product is zero as soon as one factor is, and a reward of zero would look the same as no
    // payment.
    ASSERT_GT(dungeon.redBottles * dungeon.gems * boss.redBottles * boss.gems, 0);
    // A failed assertion in here returns from the lambda and not from the test, which goes on to
    // the restart.
    const auto settlement = [this] {
        Abandon();
        ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm, 1));
        Wait(0.5);
    };
    const struct {
        const char* where;
        LevelType type;
        int level;
        std::function<void()> before;
        Won won;
        /// The highest level of the run's episode or tier.
        int record;
    } closes[] = {
        {"in the middle of a main-line run", MainLine, 4, [] {}, {.coins = 40, .battles = 1}, 4},
        {"behind the settlement", MainLine, 4, settlement, {.coins = 40, .battles = 1}, 4},
        {"behind the settlement's advert",
         MainLine,
         4,
         [&] {
             // The restart comes with the advert still open, so the coins stay at the plain 40.
             settlement();
             Tap("UISettlementForm/ad_btn");
             ASSERT_TRUE(IsShown("AdvertBreak/close_btn"));
             Wait(1);
         },
         {.coins = 40, .battles = 1},
         4},
        {"after the claim",
         MainLine,
         4,
         [&] {
             // These 40 coins are paid before the restart; a second settlement would make them 80
             // and count two battles.
             settlement();
             LeaveSettlement();
         },
         {.coins = 40, .battles = 1},
         4},
        {"behind the settlement of a won episode",
         MainLine,
         Data::LevelsPerEpisode,
         [this] {
             // Winning the last level opens the next episode, whose record starts at 1.
             WinField();
             ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm, 1));
         },
         {.coins = 40, .battles = 1},
         1},
        {"in a main-line run that has won nothing", MainLine, 4, [this] { ReportCoins(0); }, {}, 1},
        {"in the middle of a dungeon run",
         Dungeon,
         3,
         [] {},
         {.gems = dungeon.gems, .redBottles = dungeon.redBottles, .battles = 1},
         3},
        {"behind a lost dungeon run's settlement",
         Dungeon,
         3,
         [this] {
             LoseArmy();
             ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm, 1));
         },
         {.gems = dungeon.gems, .redBottles = dungeon.redBottles, .battles = 1},
         3},
        {"in the middle of a boss run",
         Boss,
         3,
         [] {},
         {.gems = boss.gems, .redBottles = boss.redBottles, .battles = 1},
         3},
    };
    for (const auto& close : closes) {
        SCOPED_TRACE(close.where);
        Start({.profile = "{}"});
        Profile().GuideInfo[GuideStep::SummonUnit] = false;
        StartRun(close.type, 1, close.level);
        // Dungeon and boss cases get this report too, yet expect no coins: they pay the gems and
        // bottles of level 2, the last one won by a run on level 3.
        ReportCoins(40);
        close.before();
        Restart();

        EXPECT_EQ(Held(), close.won);
        EXPECT_EQ(Data::Progress::Of(Profile(), close.type).highestLevel, close.record);
        // The first battle opens the workshop, where the tutorial goes on.
        EXPECT_EQ(Player().CheckFunctionUnlocked(EnumFunction::Upgrade_Unlock), close.won.battles > 0);
        // The step was set to false above, so it is due again unless settling the run has dealt
        // with it.
        EXPECT_EQ(Player().CheckGuideShouldBeShow(GuideStep::SummonUnit), close.won.battles == 0);
    }
}

} // namespace
} // namespace Orbek
