/*
 * Covers the main screen's frame: the tabs at the bottom, the titles and the currency counters at
 * the top. Tabs swap pages, explain why they are locked and carry dots or guide fingers. A run
 * borrows the same bar for its own titles and tallies, so several tests check that a counter shows
 * the right currency during a run and again after it.
 */
#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace Orbek {
namespace {

using MainFormTest = BattleTest;

TEST_F(MainFormTest, ALockedTabExplainsItselfOneTipAtATime) {
    Start();
    game->Tap("card_skill_toggle");
    EXPECT_EQ(TextAt("fullTipsText"), "Unlocks after battle 3");
    Wait(1);
    // The second tap comes while the first tip is still up: it neither replaces the text nor
    // extends the tip, which is gone 1.6 seconds after the first tap.
    game->Tap("dungeon_toggle");
    EXPECT_EQ(TextAt("fullTipsText"), "Unlocks after battle 3");
    Wait(0.6);
    EXPECT_FALSE(IsShown("fullTipsBg"));

    game->Tap("dungeon_toggle");
    EXPECT_EQ(TextAt("fullTipsText"), "Reach episode 2 to unlock");
    Wait(1.6);
    game->Tap("upgrade_toggle");
    EXPECT_EQ(TextAt("fullTipsText"), "Unlocks after battle 1");
    EXPECT_TRUE(IsOpen(EnumUIForm::UIBattlePrepareForm));
}

TEST_F(MainFormTest, EachTabShowsItsPageAloneWithItsTitleAndCurrency) {
    Start({.profile = R"({"battleCountNum": 3, "currentHighestEpisode": 2, "redBottleNum": 77,
                          "coinNum": {"bi": "12400", "f": 12400}})"});
    for (auto& claimed : Profile().unlockRewardInfo)
        claimed.second = true;
    const struct {
        const char* toggle;
        EnumUIForm page;
        const char* title;
        // One label serves several currencies: red bottles on the dungeon and shop pages, coins on
        // the others.
        const char* firstCounter;
    } visits[] = {
        {"dungeon_toggle", EnumUIForm::UIDungeonsForm, "Dungeon", "77"},
        {"shop_toggle", EnumUIForm::UIShopForm, "Shop", "77"},
        {"upgrade_toggle", EnumUIForm::UIBattleUpgradeForm, "Workshop", "12.40k"},
        {"card_skill_toggle", EnumUIForm::UICardSkillForm, "Cards", "12.40k"},
        {"battle_toggle", EnumUIForm::UIBattlePrepareForm, "Battle", "12.40k"},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.toggle);
        Tap(visit.toggle);
        for (const auto& other : visits)
            EXPECT_EQ(IsOpen(other.page), other.page == visit.page);
        EXPECT_EQ(TextAt("single_title"), visit.title);
        EXPECT_EQ(TextAt("UIMainForm/coin_num"), visit.firstCounter);
    }

    Player().AddCoin(BIorF(100), "test");
    Ticks(1);
    // 12400 + 100 = 12500 is written as 12.5k, while opening a page wrote 12.40k with two
    // decimals.
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), "12.5k") << "a change is written with three digits";
}

TEST_F(MainFormTest, ATabLightsUpUnderTheFingerAndGoesOutWhenTheFingerSlidesOff) {
    Start();
    const auto press = [](InputEvent::Kind kind, std::string_view path) {
        const Vec2 point = Playtest::CenterOf(path);
        // Input events count y from the opposite edge of the screen, so the height is flipped.
        Input::Get().Push({kind, {point.x, Screen::Height() - point.y}});
    };
    press(InputEvent::Kind::PointerDown, "shop_toggle");
    Ticks(1);
    EXPECT_TRUE(IsShown("shop_toggle/lit"));
    // The finger goes up over another widget, so the press is no tap on the shop and the battle
    // tab stays lit.
    press(InputEvent::Kind::PointerUp, "battle_btn");
    Ticks(1);
    EXPECT_FALSE(IsShown("shop_toggle/lit"));
    EXPECT_TRUE(IsShown("battle_toggle/lit"));
    EXPECT_FALSE(IsOpen(EnumUIForm::UIShopForm));
}

TEST_F(MainFormTest, RunningShortOfGemsLeadsToTheShopWhoseDotRestsMeanwhile) {
    Start();
    EXPECT_TRUE(IsShown("shop_toggle/red_point"));
    Fire<PlayerGemsShortageEventArgs>();
    Wait(0.1);
    EXPECT_TRUE(IsOpen(EnumUIForm::UIShopForm));
    EXPECT_FALSE(IsShown("shop_toggle/red_point"));
    Tap("battle_toggle");
    EXPECT_TRUE(IsShown("shop_toggle/red_point"));
}

TEST_F(MainFormTest, ARunTakesOverTheBarAndGivesItBack) {
    Start({.profile = R"({"gem": 140, "currentHighestEpisode": 2})"});
    // The title event below names other numbers than this call, which shows that the bar takes its
    // titles from the event.
    StartRun(LevelType::Boss, 2, 1);
    Fire<DungeonBattleLevelTitleChangeEventArgs>(LevelType::Boss, 3, 2);
    Fire<RedBottleDropEventArgs>(9);
    Ticks(1);
    // Gems won meanwhile, and the last of a settlement's flying gems.
    Player().AddGem(10, "test");
    // In a boss run the gem label holds the red bottles, so a gem update to 150 must leave the 9
    // alone.
    Fire<ItemUIChangeEventArgs2>(BIorF(0), BIorF(150), false, true, ItemType::GEM);
    Ticks(1);
    EXPECT_FALSE(IsShown("bottom_toggles"));
    EXPECT_EQ(TextAt("level_title"), "Boss 3");
    EXPECT_EQ(TextAt("tier_title"), "Tier 2");
    EXPECT_EQ(TextAt("UIMainForm/gem_num"), "9") << "gems must not show under the red bottle";
    WinField();
    EXPECT_EQ(TextAt("UIMainForm/gem_num"), "9") << "the tally outlasts a level";

    // The kind of the last battle decides which page opens after the run, here the dungeons.
    Player().LastBattleType = LevelType::Boss;
    Fire<ChangeBattleStateEventArgs>(BattleState::Stop);
    Wait(0.1);
    EXPECT_TRUE(IsShown("bottom_toggles"));
    EXPECT_TRUE(IsOpen(EnumUIForm::UIDungeonsForm));
    EXPECT_FALSE(IsShown("double_titles"));
    // The gems won during the run show up now: 140 + 10.
    EXPECT_EQ(TextAt("UIMainForm/gem_num"), "150");
}

TEST_F(MainFormTest, AKillInTheRunsLastTickDoesNotOverwriteTheGems) {
    Start({.profile = R"({"gem": 140})"});
    StartRun();
    Kill(*Enemies().Snapshot().front());
    LoseArmy();
    // The enemy falls just before the army does, so its drop must not land on the counter once
    // that shows gems again.
    EXPECT_EQ(TextAt("UIMainForm/gem_num"), "140");
}

TEST_F(MainFormTest, AfterARunOnlyTheFirstNewTabIsPointedAt) {
    Start();
    Tap("battle_btn");
    // Three battles satisfy both the workshop, due after 1, and the cards, due after 3. Both
    // unlock, but one finger is shown at a time; the dungeon stays locked because it needs episode
    // 2.
    Profile().battleCountNum = 3;
    Profile().GuideInfo[GuideStep::UpgradeUnlock] = false;
    Profile().GuideInfo[GuideStep::CardSkillUnlock] = false;
    EventRecorder<ShowGuidePrintFingerEventArgs> fingers(GameEntry::Event());
    Fire<ChangeBattleStateEventArgs>(BattleState::Stop);
    Wait(0.5);
    ASSERT_EQ(fingers.events.size(), 1u);
    EXPECT_EQ(fingers.events[0].guideStep, GuideStep::UpgradeUnlock);
    EXPECT_TRUE(Profile().unlockFunctionInfo[EnumFunction::Card_Unlock]);
    EXPECT_FALSE(Profile().unlockFunctionInfo[EnumFunction::Dungeon_Unlock]);

    Tap("upgrade_toggle");
    // Opening the tab completes its own guide step and leaves the one for the cards pending.
    EXPECT_TRUE(Profile().GuideInfo[GuideStep::UpgradeUnlock]);
    EXPECT_FALSE(Profile().GuideInfo[GuideStep::CardSkillUnlock]);
}

TEST_F(MainFormTest, FreeCurrencyIsForDebuggingOnly) {
    Start();
    EXPECT_FALSE(IsShown("add_gem_btn"));

    Start({.config = R"({"debugControls": true})"});
    Tap("add_gem_btn");
    Tap("add_key_btn");
    Tap("add_food_btn");
    EXPECT_EQ(TextAt("UIMainForm/gem_num"), "1K");
    EXPECT_EQ(TextAt("UIMainForm/key_num"), "301");
    // Outside a run the food button adds no red bottles; within one the coin label shows the food.
    EXPECT_EQ(Profile().redBottleNum, 0);
    Tap("battle_btn");
    Tap("add_food_btn");
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), "100.00k");
}

} // namespace
} // namespace Orbek
