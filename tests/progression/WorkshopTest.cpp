/*
 * Drives the workshop screen as a player would, by tapping, holding and dragging named widgets,
 * and checks the result in the shown texts and colours as well as in the saved profile. Most tests
 * enter through Open, which starts with the gift already taken, adds coins and switches to the
 * upgrade tab. Prices, maximum levels and bonuses are read from the data the game itself uses, so
 * those expectations follow the balance tables. Where a test writes to the profile directly, it
 * does so before the page that shows the value is opened.
 */
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/Managers.h"
#include "progression/workshop/WorkshopDisplay.h"
#include "screens/common/PriceColor.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

constexpr int Power = static_cast<int>(EnumWorkshop::Power);
constexpr int AttackSpeed = static_cast<int>(EnumWorkshop::AttackSpeed);
// Has the same battle count as the gift tests plus the marked entry, so that the first visit opens
// no popup over the rows.
constexpr const char* GiftTaken = R"({"battleCountNum": 1, "unlockRewardInfo": {"1": true}})";

class WorkshopTest : public BattleTest {
protected:
    // Replaces whatever profile the caller put into `setup`; its other fields, such as config and
    // language, are kept. The coins are given before the tab is opened, so the page is first shown
    // with them.
    void Open(int coins, GameSetup setup = {}) {
        setup.profile = GiftTaken;
        Start(setup);
        Give(coins);
        Tap("upgrade_toggle");
    }
    void Give(int coins) {
        Player().AddCoin(BIorF(coins), "Test");
        // One tick lets an already open page react to the new coins before the caller looks at it.
        Ticks(1);
    }

    // `level` is the level being bought, not the one already held: Price(1) leads from level 0 to
    // 1. It depends on the level alone, so two attributes at the same level cost the same.
    static int Price(int level) { return static_cast<int>(NumericalValueUtility::WorkshopAttrCost(level).ToInt64()); }
    static int Coins() { return static_cast<int>(Profile().coinNum); }
    static int Level(int id) { return Profile().workshopAttributeLevel[id]; }

    static std::vector<std::string> RowTitles() {
        std::vector<std::string> titles;
        // The condition also builds the path, with the number of titles found so far as the index.
        // With two rows it asks for indices 0, 1 and 2 and stops at 2; with no rows the result is
        // empty.
        for (std::string path; IsShown(path = fmt::format("attribute_text[{}]", titles.size()));)
            titles.push_back(TextAt(path));
        return titles;
    }

    /// Drags the list until the control can be tapped, and taps it.
    void ScrollAndTap(const std::string& path) {
        const auto isReachable = [&path] { return Playtest::Widget(path).value_or(WidgetInfo()).reachable; };
        // Ten drags are the limit, so a control that never comes into reach ends in the Tap below
        // instead of an endless loop. The drags go one way only, so a control already scrolled
        // past is not found again.
        for (int drags = 0; drags < 10 && !isReachable(); ++drags) {
            game->Drag(Playtest::CenterOf("UIBattleUpgradeForm/ScrollView"), {0, -250});
            Wait(2);
        }
        Tap(path);
    }
};

TEST_F(WorkshopTest, TheGiftComesOnTheFirstVisitOnlyAndPaysForALevel) {
    Start({.profile = R"({"battleCountNum": 1})"});
    Tap("upgrade_toggle");
    EXPECT_FALSE(IsInteractable("attribute_upgrade_btn"));
    Tap("claim_btn");
    // No coins were given in this test, so only the gift can have paid for this level.
    Tap("attribute_upgrade_btn");
    EXPECT_EQ(Level(Power), 1);

    // The profile outlives the restart, and with it the record that the gift was claimed.
    Restart();
    Tap("upgrade_toggle");
    EXPECT_FALSE(IsOpen(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm));
}

TEST_F(WorkshopTest, AGiftLeftBehindItsPopupIsOfferedAgain) {
    Start({.profile = R"({"battleCountNum": 1})"});
    Tap("upgrade_toggle");
    ASSERT_TRUE(IsOpen(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm));
    Restart();
    Tap("upgrade_toggle");
    EXPECT_TRUE(IsOpen(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm));
    // Being offered the gift, even twice, pays nothing until it is claimed.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WorkshopTest, ALevelCostsItsPriceAndEveryRowFollowsTheCoins) {
    // One coin too few: the price must be marked and the tap must leave the level at 0. The single
    // coin given below then makes up the exact price.
    Open(Price(1) - 1);
    EXPECT_EQ(ColorAt("price[0]"), ShortageColor);
    game->Tap("attribute_upgrade_btn");
    EXPECT_EQ(Level(Power), 0);

    Give(1);
    EXPECT_EQ(ColorAt("price[1]"), Color::White());
    // Read before buying, because the purchase turns this next bonus into the current one and puts
    // a new text in its place.
    const std::string promised = TextAt("next_bonus");
    Tap("attribute_upgrade_btn");
    EXPECT_EQ(Level(Power), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextAt("attribute_bonus"), promised);
    EXPECT_EQ(TextAt("price[0]"), std::to_string(Price(2)));
    // Row 1 was not bought, yet it must turn short of coins too, since both rows draw on the same
    // balance.
    EXPECT_EQ(ColorAt("price[1]"), ShortageColor);
    EXPECT_FALSE(IsInteractable("attribute_upgrade_btn[1]"));
}

TEST_F(WorkshopTest, HoldingBuysUntilTheCoinsRunShortOrTheMaximumIsReached) {
    // Exactly three levels and 7 coins over. Stopping at level 3 with 7 left shows that holding
    // neither overspends nor ends before the money does.
    Open(Price(1) + Price(2) + Price(3) + 7);
    game->Hold(Playtest::CenterOf("attribute_upgrade_btn[0]"), 3);
    EXPECT_EQ(Level(Power), 3);
    EXPECT_EQ(Coins(), 7);

    // Now the coins outlast the levels, so the hold has to end at the attribute's maximum instead.
    Give(1'000'000'000);
    game->Hold(Playtest::CenterOf("attribute_upgrade_btn[1]"), 15);
    EXPECT_EQ(Level(AttackSpeed), Data::Workshop().GetWorkshopData(AttackSpeed)->ValueMaxLevel);
    EXPECT_EQ(TextAt("UIBattleUpgradeAttrCell[1]/max_text"), "MAX");
    EXPECT_FALSE(IsShown("UIBattleUpgradeAttrCell[1]/price_info"));
    EXPECT_FALSE(IsInteractable("attribute_upgrade_btn[1]"));
}

TEST_F(WorkshopTest, AGroupCostsItsPriceAndAddsItsRowsInOrder) {
    // Opened without coins, because the group's cost can be read only once the game is running;
    // the coins follow in two steps, one short of the cost and then exact.
    Open(0);
    const Data::WorkshopGroupData& group = *Data::Workshop().GetWorkshopGroupData(WorkshopCategory::Attack, 1);
    Give(static_cast<int>(group.Cost) - 1);
    EXPECT_FALSE(IsInteractable("unlock_btn"));
    EXPECT_EQ(ColorAt("unlock_price"), ShortageColor);

    Give(1);
    Tap("unlock_btn");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Power", "Attack speed", "Critical chance", "Critical factor"}));
    EXPECT_FALSE(IsInteractable("unlock_btn"));
}

TEST_F(WorkshopTest, ALockedFirstGroupLeavesOnlyTheOffer) {
    Open(0);
    // Cleared before the category is shown, so that the page is built with the group locked. With
    // -1 the lookup gives the group without which this category has no rows.
    Profile().workshopGroups[Data::Workshop().GetWorkshopGroupData(WorkshopCategory::Defense, -1)->Id] = false;
    Tap("defense_toggle");
    EXPECT_TRUE(RowTitles().empty());
    EXPECT_EQ(TextAt("preview_text"), "Health");
}

TEST_F(WorkshopTest, PurchasesSurviveARestartAndStrengthenTheNextBattlesUnits) {
    Open(1'000'000);
    Tap("battle_toggle");
    StartRun();
    // A copy, because the restart below ends the battle that owns this unit. `after` can be a
    // reference, as no restart follows it.
    const BattlingUnit before = Ours().Snapshot().front()->UnitData();
    Restart();

    Tap("upgrade_toggle");
    Tap("attribute_upgrade_btn[0]");
    Tap("unlock_btn");
    // Row 2 of the attack page is the critical chance, which exists only after the group has been
    // unlocked in the line above.
    Tap("attribute_upgrade_btn[2]");
    Tap("defense_toggle");
    Tap("attribute_upgrade_btn[0]");
    const int coins = Coins();
    Restart();

    EXPECT_EQ(Coins(), coins);
    Tap("battle_btn");
    Wait(0.5);
    const BattlingUnit& after = Ours().Snapshot().front()->UnitData();
    const auto firstLevel = [](EnumWorkshop id) {
        return Data::Workshop().GetWorkshopData(static_cast<int>(id))->ValueAt(1);
    };
    // Attack and health are multiplied by their workshop value, whereas the critical chance has
    // its value added.
    EXPECT_FLOAT_EQ(after.Attack, before.Attack * firstLevel(EnumWorkshop::Power));
    EXPECT_FLOAT_EQ(after.MaxHealth, before.MaxHealth * firstLevel(EnumWorkshop::Health));
    EXPECT_FLOAT_EQ(after.CriticalChance, before.CriticalChance + firstLevel(EnumWorkshop::CriticalChance));
}

TEST_F(WorkshopTest, TheCategoryIsRememberedUntilTheGameRestarts) {
    Open(0);
    Tap("income_toggle");
    // Going to another tab closes the form, so the category has to be remembered outside it.
    Tap("shop_toggle");
    EXPECT_FALSE(IsOpen(EnumUIForm::UIBattleUpgradeForm));
    Tap("upgrade_toggle");
    EXPECT_EQ(TextAt("attribute_text"), "Food per kill");

    Restart();
    Tap("upgrade_toggle");
    EXPECT_EQ(TextAt("attribute_text"), "Power");
}

TEST_F(WorkshopTest, EveryAttributeCanBeUnlockedReadAndBoughtInBothLanguages) {
    for (const bool chinese : {false, true}) {
        // Each language starts a new game, so levels begin at 0 again and the checks for level 1
        // below hold in both passes.
        Open(10'000'000, {.chinese = chinese});
        for (const char* category : {"attack_toggle", "defense_toggle", "income_toggle"}) {
            Tap(category);
            // Each unlock can bring up the offer of a further group. The limit of ten ends the
            // loop even if a tap leaves the button in place.
            for (int groups = 0; groups < 10 && IsShown("unlock_btn"); ++groups) {
                ExpectEveryTextFits();
                ScrollAndTap("unlock_btn");
            }
            // Reopens the form before the rows are gone through from the first one, since the
            // unlocking has scrolled the list and ScrollAndTap drags in one direction only.
            Tap("battle_toggle");
            Tap("upgrade_toggle");
            for (std::size_t row = 0; row < RowTitles().size(); ++row) {
                ScrollAndTap(fmt::format("attribute_upgrade_btn[{}]", row));
                Tap(fmt::format("attribute_detail_btn[{}]", row));
                Wait(0.5);
                EXPECT_EQ(TextAt("titleText"), RowTitles()[row]);
                EXPECT_EQ(TextAt("currentLevelNum"), "1");
                ExpectEveryTextFits();
                Tap("closeBtn");
            }
        }
        // Goes by the data instead of the screen: an attribute that none of the three categories
        // showed would still be at level 0 here.
        for (const Data::WorkshopData* attribute : Data::Workshop().GetAllWorkshopData()) {
            EXPECT_EQ(Level(attribute->Id), 1) << attribute->EnumName;
            EXPECT_TRUE(WorkshopDisplay::Icon(*attribute)) << attribute->EnumName;
        }
    }
}

TEST_F(WorkshopTest, ClosingHidesTheFingerButLeavesTheDungeonsPageItsOwn) {
    Start({.profile = R"({"battleCountNum": 9, "currentHighestEpisode": 2, "unlockRewardInfo": {"1": true}})"});
    Profile().GuideInfo[GuideStep::DungeonUnlock] = false;
    const EventRecorder<HideGuidePrintFingerEventArgs> hides(GameEntry::Event());
    Tap("upgrade_toggle");
    Tap("battle_toggle");
    EXPECT_EQ(hides.events.size(), 1u);

    // This time the workshop is closed by going straight to the dungeon page, whose own finger
    // must not be hidden by that closing.
    Tap("upgrade_toggle");
    Tap("dungeon_toggle");
    Wait(0.5);
    EXPECT_TRUE(IsShown("UIGuideForm/finger_skeleton"));
}

TEST_F(WorkshopTest, TheCoinButtonIsThereOnlyWithDebugControls) {
    Open(0);
    EXPECT_FALSE(IsShown("add_crown_btn"));
    Open(0, {.config = R"({"debugControls": true})"});
    Tap("add_crown_btn");
    EXPECT_EQ(Coins(), 1'000'000'000);
}

TEST_F(WorkshopTest, ADetailPopupWithoutAnAttributeLogsAnErrorAndCanBeClosed) {
    Open(0);
    UIExtension::OpenUIForm(EnumUIForm::UIBattleUpgradeDetailPopupForm);
    Wait(0.5);
    // Takes the expected error out of the log while comparing it, which leaves the log empty.
    EXPECT_EQ(std::exchange(log.errors, {}),
              std::vector<std::string>{"UIBattleUpgradeDetailPopupForm opened param is null"});
    Tap("closeBtn");
    EXPECT_FALSE(IsOpen(EnumUIForm::UIBattleUpgradeDetailPopupForm));
}

TEST(WorkshopValueText, RoundsToTwoDecimalsOrNoneAndOtherwiseShowsTheWholeValue) {
    Data::WorkshopData attribute;
    attribute.DRWorkshop::ValueFormat = "x(v)";
    attribute.ValueBase = 1;
    attribute.ValueGrowthRate = 0.313f;
    // At level 2 the value is 1 + 2 * 0.313 = 1.626. Fraction 2 rounds it to 1.63 and fraction 0
    // to 2, while 1 shows it whole; the result takes the place of (v) in the format.
    for (const auto& [fraction, text] : {std::pair{2, "x1.63"}, {0, "x2"}, {1, "x1.626"}}) {
        attribute.ValueFraction = fraction;
        EXPECT_EQ(WorkshopDisplay::ValueText(attribute, 2), text);
    }
}

} // namespace
} // namespace Orbek
