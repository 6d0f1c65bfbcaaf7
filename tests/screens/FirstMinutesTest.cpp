/*
 * Goes through one long session in a single test: accepting the terms, buying units until the run
 * is lost, collecting the coins, claiming the workshop gift and restarting. Each step relies on
 * the state left by the one before, so the order is fixed. ShopUntil keeps the army growing while
 * a condition is awaited, and CanTap tells which widgets are ready.
 */
#include "core/util/IntStringUtility.h"
#include "support/GameTest.h"

namespace Orbek {
namespace {

/// A new player's first run and return, by taps alone.
class FirstMinutesTest : public GameTest {
protected:
    static bool CanTap(std::string_view path) {
        // A hidden widget is not looked up at all and counts as not tappable.
        const auto widget = IsShown(path) ? Playtest::Widget(path) : std::nullopt;
        return widget && widget->interactable && widget->reachable;
    }

    /// Buys what the first row offers, twice a second, until `done` or the end of the run.
    bool ShopUntil(const std::function<bool()>& done) {
        // Lasts at most 1200 * 0.5 = 600 s. If the run ends first, the final done() decides, so a
        // lost run normally returns false.
        for (int round = 0; round < 1200 && !done() && IsOpen(EnumUIForm::UIBattlingForm); ++round) {
            for (const char* offer : {"UnitUpgradeInfo", "PowerUpgradeInfo", "HealthUpgradeInfo"})
                if (CanTap(offer))
                    game->Tap(offer);
            Wait(0.5);
        }
        return done();
    }
};

TEST_F(FirstMinutesTest, FromTheTermsThroughALostRunToTheNextStart) {
    Start({.agreed = false});
    Tap("UIAgreementForm/Accept");
    WaitForMainScreen();
    ExpectEveryTextFits();
    Tap("battle_btn");
    const float startFood = Player().GetEffectsFromWorkshop().ValueOr(EnumEffectType::StartFood, Effect{}).value;
    // During a run this label shows the food, not the coins.
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), std::to_string(static_cast<int>(startFood)));
    EXPECT_TRUE(TextAt("ArmyNumText").starts_with("1/"));

    Wait(0.5);
    Tap("UnitUpgradeInfo");
    EXPECT_TRUE(TextAt("ArmyNumText").starts_with("2/"));
    Wait(12);
    game->Hold(Playtest::CenterOf("UnitUpgradeInfo"), 1.5);
    // stoi stops at the slash, so a text such as "4/10" gives 4.
    EXPECT_GE(std::stoi(TextAt("ArmyNumText")), 4);

    // Chests bring the food for a second kind of unit.
    while (!CanTap("UnlockNewUnitButton")) {
        // The assertion also ends the loop when the run is lost, and the message names the level
        // reached.
        ASSERT_TRUE(ShopUntil([] { return CanTap("treasure_chest_btn"); })) << TextAt("single_title");
        Tap("treasure_chest_btn");
        Tap("UILuckBagAwardForm/ad_btn");
        ASSERT_TRUE(game->WaitUntil([] { return !IsOpen(EnumUIForm::UILuckBagAwardForm); }));
        Wait(2);
    }
    Tap("UnlockNewUnitButton");
    ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm));
    Wait(0.5);
    Tap("UIChooseUnitForm/btnBg");
    EXPECT_TRUE(IsShown("UnitUpgradeInfo[1]"));

    ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm, 900));
    ExpectEveryTextFits();
    // Drops the leading sign. The rest can equal the later total because the new player had no
    // coins before.
    const std::string won = TextAt("UISettlementForm/coin_num").substr(1);
    Tap("home_btn");
    EXPECT_EQ(TextAt("coin_anim_num"), "0");
    Wait(1.5);
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), won);

    // The tutorial leads to the workshop and its gift.
    Tap("upgrade_toggle");
    Tap("UIUnlockUIBattleUpgradeRewardForm/claim_btn");
    Tap("battle_toggle");
    Tap("battle_btn");
    EXPECT_EQ(TextAt("single_title"), "Level 1");
    EXPECT_TRUE(TextAt("ArmyNumText").starts_with("1/"));

    // Copied before the restart loads the profile anew.
    const BIorF saved = Profile().coinNum;
    Restart();
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), IntStringUtility::BigIntegerToString02(saved.bi()));
}

} // namespace
} // namespace Orbek
