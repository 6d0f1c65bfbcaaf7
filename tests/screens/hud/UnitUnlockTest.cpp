/*
 * Follows the purchase of a new kind of unit from the button through the spinning wheel to the
 * choice between cards. The battle must stand still until a card is picked and run on afterwards,
 * however the wheel is left: by waiting, by skipping it or by ending the run.
 */
#include "screens/hud/HudTest.h"

#include <set>

namespace Orbek {
namespace {

using UnitUnlockTest = HudTest;

TEST_F(UnitUnlockTest, TheButtonNeedsMoreFoodThanItsPrice) {
    Start();
    StartQuietRun();
    SetFood(2500);
    EXPECT_FALSE(IsInteractable("UnlockNewUnitButton"));

    // The price must be exceeded, not just met; the half left over is then dropped to 0.
    SetFood(2500.5f);
    Tap("UnlockNewUnitButton");
    EXPECT_EQ(Food(), 0) << "a crumb counts as nothing";
    EXPECT_EQ(TextAt("UnlockNeedNum"), "25K");
    EXPECT_FALSE(IsInteractable("UnlockNewUnitButton"));
}

TEST_F(UnitUnlockTest, TheBattleWaitsFromTheSpinToThePick) {
    Start();
    StartQuietRun();
    SetFood(3000);
    Tap("UnlockNewUnitButton");
    // The cards open by themselves between 6.6 and 7.1 seconds after the tap.
    Wait(6.6);
    EXPECT_FALSE(IsOpen(EnumUIForm::UIChooseUnitForm));
    ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm, 0.5));
    EXPECT_EQ(Time::Scale(), 0);

    const std::string picked = TextAt("unitName[1]");
    EXPECT_NE(TextAt("unitName[0]"), picked);
    Tap("btnBg[1]");

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsOpen(EnumUIForm::UILuckyUnitForm));
    EXPECT_FALSE(IsOpen(EnumUIForm::UIChooseUnitForm));
    EXPECT_EQ(TextAt("UnitName[1]"), picked);
    EXPECT_EQ(Ours().Size(), 2);
}

TEST_F(UnitUnlockTest, ContinueAfterTheSpinOffersNoSecondPick) {
    Start();
    StartQuietRun();
    SetFood(3000);
    Tap("UnlockNewUnitButton");
    // Skipping this late comes just before the wheel would open the cards itself, so both could
    // ask for them.
    Wait(6.5);
    game->Tap("continueBtn");
    ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm));
    Tap("btnBg");

    EXPECT_FALSE(WaitForForm(EnumUIForm::UIChooseUnitForm, 5));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UnitUnlockTest, AllFiveKindsFitAndCanBeUpgraded) {
    for (const bool chinese : {false, true}) {
        Start({.chinese = chinese});
        StartQuietRun();
        SetFood(1e8f);
        std::set<std::string> kinds{TextAt("UnitName")};
        for (int row = 1; row < 5; ++row) {
            UnlockKind();
            kinds.insert(TextAt(fmt::format("UnitName[{0}]", row)));
            Tap(fmt::format("UnitUpgradeInfo[{0}]", row));
            ExpectEveryTextFits();
        }
        EXPECT_EQ(kinds.size(), 5u);
        EXPECT_FALSE(IsShown("UnlockNewUnitButton"));
        EXPECT_EQ(TextAt("PowerPrice[4]"), "1.56m");

        // The drag starts on a buy button, so a press that turns into a scroll must not count as a
        // tap.
        game->Drag(Playtest::CenterOf("PowerUpgradeInfo[3]"), {0, 300});
        Wait(1);
        EXPECT_EQ(TextAt("PowerPrice[3]"), "62.50k") << "a drag buys nothing";
        Tap("UnitUpgradeInfo[0]");
        // Each of the five rows has its first unit and one bought: 5 * 2 = 10.
        EXPECT_EQ(Ours().Size(), 10);
    }
}

TEST_F(UnitUnlockTest, TheWheelDoesNotOutlastTheRun) {
    Start();
    StartQuietRun();
    SetFood(3000);
    Tap("UnlockNewUnitButton");
    EndRun();

    // 8 seconds outlast the full spin of about 7.
    EXPECT_FALSE(WaitForForm(EnumUIForm::UIChooseUnitForm, 8));
    EXPECT_FALSE(IsOpen(EnumUIForm::UILuckyUnitForm));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Orbek
