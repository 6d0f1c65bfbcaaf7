/*
 * Checks the rows in which food buys units, power, health and attack speed. A tap takes the price,
 * raises it, updates the row's texts and sends the battle an event with the new value, so the
 * tests compare labels, food, recorded events and the army itself. Free upgrades, the army limit,
 * the summon hint and the reset between runs are covered too.
 */
#include "core/events/ScreenEvents.h"
#include "data/managers/DataUnit.h"
#include "engine/ui/Label.h"
#include "screens/common/PriceColor.h"
#include "screens/hud/HudTest.h"

namespace Orbek {
namespace {

using Texts = std::vector<std::string>;

class UpgradeRowTest : public HudTest {
protected:
    // Red marks a price that the food does not cover.
    static bool IsRed(std::string_view path) { return ColorAt(path) == AlertColor; }
};

TEST_F(UpgradeRowTest, EachPurchaseIsPaidRaisesItsPriceAndReachesTheBattle) {
    Start();
    StartQuietRun();
    SetFood(100);
    EXPECT_EQ(RowTexts("Price"), (Texts{"3", "4", "5", "6"}));
    EventRecorder<BattleUnitUpgradeEventArgs> sent(GameEntry::Event());

    for (const char* button : {"UnitUpgradeInfo", "PowerUpgradeInfo", "HealthUpgradeInfo", "AtkSpdUpgradeInfo"})
        Tap(button);

    EXPECT_FLOAT_EQ(Food(), 100 - 3 - 4 - 5 - 6);
    EXPECT_EQ(RowTexts("Price"), (Texts{"4", "5", "7", "9"}));
    EXPECT_EQ(TextAt("UnitNum"), "2");
    EXPECT_EQ(Ours().Size(), 2);
    // The events carry the value reached, not the step: 2 units after buying one. Their order is
    // that of the buttons, which must match the values of AttrUpgradeType from 0 to 3.
    const float expected[] = {2, 1.22f, 1.18f, 1.05f};
    ASSERT_EQ(sent.events.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent.events[i].AttrUpgradeType, static_cast<AttrUpgradeType>(i));
        EXPECT_FLOAT_EQ(sent.events[i].UnitAttrValue, expected[i]);
    }
}

TEST_F(UpgradeRowTest, ValuesIncludeTheWorkshop) {
    Start({.profile = R"({"workshopAttributeLevel": {"1": 20}})"});
    StartQuietRun();
    const float factor = Player().GetEffectsFromWorkshop().At(EnumEffectType::Attack).value;
    // With a factor of 1 the comparison below would hold even if the row ignored the workshop.
    ASSERT_GT(factor, 1);
    const float power = GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(1)->BasePower * factor;
    EXPECT_NEAR(std::stof(TextAt("PowerNum")), power, power / 100);
}

TEST_F(UpgradeRowTest, OnlyWhatTheFoodCoversCanBeBought) {
    Start();
    StartQuietRun();
    // Food equal to the price is enough here, unlike for a new kind: 4 buys power at 4 but not
    // health at 5.
    SetFood(4);
    EXPECT_FALSE(IsRed("PowerPrice"));
    EXPECT_TRUE(IsRed("HealthPrice"));

    game->Tap("HealthUpgradeInfo");
    EXPECT_EQ(Food(), 4);
    Tap("PowerUpgradeInfo");
    EXPECT_EQ(Food(), 0);
    EXPECT_FALSE(IsInteractable("UnitUpgradeInfo"));
}

TEST_F(UpgradeRowTest, HoldingBuysUntilTheArmyIsFullAndADeathMakesRoom) {
    Start();
    StartQuietRun();
    SetFood(1e6f);
    const auto cap = static_cast<int>(Player().GetEffectsFromWorkshop().At(EnumEffectType::MaxUnit).value);

    game->Hold(Playtest::CenterOf("UnitUpgradeInfo"), 5);
    EXPECT_EQ(Ours().Size(), cap);
    EXPECT_EQ(TextAt("ArmyNumText"), fmt::format("{0}/{0}", cap));
    // More food arrives, so only the full army can be what keeps the button off.
    SetFood(2e6f);
    EXPECT_FALSE(IsInteractable("UnitUpgradeInfo"));

    Kill(*Ours().Snapshot().front());
    Wait(0.2);
    EXPECT_TRUE(IsInteractable("UnitUpgradeInfo"));
}

TEST_F(UpgradeRowTest, OneFreeUpgradeServesAllRowsAndLeavesThePrice) {
    Start();
    StartQuietRun();
    // The new kind costs 2500 and leaves 1 food, too little for any price in the second row, so
    // the purchase below can only be the free one.
    SetFood(2501);
    UnlockKind();
    EventRecorder<BattleUnitUpgradeEventArgs> sent(GameEntry::Event());
    Fire<BattleFormUnitFreeUpgradeEventArgs>(true);
    Ticks(1);
    EXPECT_TRUE(IsShown("UIUpgradeInfoCell[0]/FreeUpgrade"));

    Tap("PowerUpgradeInfo[1]");

    EXPECT_EQ(Food(), 1);
    EXPECT_EQ(RowTexts("Price", 1), (Texts{"75", "100", "125", "150"}));
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_FLOAT_EQ(sent.events[0].UnitAttrValue, 12.2f);
    EXPECT_FALSE(IsShown("FreeUpgrade"));
    // The free upgrade is used up for the first row as well, and 1 food does not cover its power
    // price of 4.
    EXPECT_FALSE(IsInteractable("PowerUpgradeInfo[0]"));
}

TEST_F(UpgradeRowTest, TheNextRunStartsFromScratch) {
    Start();
    StartQuietRun();
    SetFood(3000);
    UnlockKind();
    Tap("UnitUpgradeInfo");
    Tap("PowerUpgradeInfo");
    Fire<BattleFormUnitFreeUpgradeEventArgs>(true);
    EndRun();

    StartRun();
    // The old run ended with 3000 - 2500 - 3 - 4 = 493 food, which would fail here. The limit is
    // not 0 because StartRun, unlike StartQuietRun, leaves the enemies in place.
    EXPECT_LT(Food(), 100);
    EXPECT_EQ(RowTexts("Price"), (Texts{"3", "4", "5", "6"}));
    EXPECT_EQ(TextAt("UnitNum"), "1");
    EXPECT_TRUE(TextAt("ArmyNumText").starts_with("1/"));
    EXPECT_EQ(TextAt("UnlockNeedNum"), "2.5K");
    EXPECT_FALSE(IsShown("FreeUpgrade"));
    EXPECT_FALSE(IsShown("UIUpgradeInfoCell[1]"));
}

TEST_F(UpgradeRowTest, TheSummonHintLastsUntilAUnitIsBought) {
    Start();
    StartQuietRun();
    Profile().GuideInfo[GuideStep::SummonUnit] = false;
    EventRecorder<ShowGuidePrintFingerEventArgs> shown(GameEntry::Event());
    EventRecorder<HideGuidePrintFingerEventArgs> hidden(GameEntry::Event());

    // 2 food is below the first unit's price of 3, so the hint has to wait.
    SetFood(2);
    EXPECT_TRUE(shown.events.empty());
    SetFood(50);
    Tap("UnitUpgradeInfo");

    EXPECT_EQ(shown.events.size(), 1u);
    EXPECT_EQ(hidden.events.size(), 1u);
    EXPECT_FALSE(Player().CheckGuideShouldBeShow(GuideStep::SummonUnit));
}

} // namespace
} // namespace Orbek
