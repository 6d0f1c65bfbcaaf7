/*
 * Checks the research page: its prices, the order in which entries open, the effect on units in
 * battle, scrolling, texts at the highest level and the tutorial's finger. StartWith sets the
 * bottles, OpenPage leads to the first unit's list, and In builds the path of a node within a row.
 * Some tests write levels straight into the profile and must do so before the page opens. Entry
 * ids join unit and row, as in 406 for unit 4, row 6.
 */
#include "progression/dungeons/Research.h"

#include "data/managers/DataLevel.h"
#include "data/managers/DataUnit.h"
#include "engine/ui/Label.h"
#include "support/BattleTest.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

class ResearchTest : public BattleTest {
protected:
    void StartWith(int redBottles, bool chinese = false) {
        // Doubled braces stand for literal ones in the format string; the single pair takes the
        // bottle count.
        Start({.profile = fmt::format(R"({{"currentHighestEpisode": 2, "redBottleNum": {}}})", redBottles),
               .chinese = chinese});
    }

    void OpenPage() {
        Tap("dungeon_toggle");
        Tap("research_toggle");
    }

    /// Rows count from 1.
    static std::string In(int row, std::string_view node) { return fmt::format("UIUnitUpgradeArea{}/{}", row, node); }
};

TEST(ResearchPriceTest, GrowsByTwoFifthsInStepsOfFive) {
    // Rounding must not feed into the next level: 10 x 1.4 x 1.4 x 1.4 is 27.4 and gives 25,
    // whereas growing the rounded 20 would give 28 and so 30.
    for (int level = 1; const int price : {10, 15, 20, 25, 40, 55, 75, 105, 150, 205})
        EXPECT_EQ(Research::Price(level++), price);
}

TEST_F(ResearchTest, EveryUnitStartsWithOnlyItsFirstEntryOnOffer) {
    StartWith(0);
    OpenPage();
    // The number of entries each unit has; six is the longest list, so rows up to 6 are checked
    // for all.
    for (int unit = 1; const int length : {5, 5, 5, 6, 4}) {
        Tap(fmt::format("unit_{}", unit++));
        EXPECT_EQ(TextAt(In(1, "btn_name")), "Unlock");
        EXPECT_EQ(TextAt(In(1, "price")), "10");
        for (int row = 2; row <= 6; ++row) {
            // Rows beyond the unit's length stay hidden. An arrow leads on to the next entry, so
            // the last row has a cover but no arrow.
            EXPECT_EQ(IsShown(In(row, "cover")), row <= length);
            EXPECT_EQ(IsShown(In(row, "UIUpgradeUnitAttrArrowCell")), row < length);
            EXPECT_FALSE(IsShown(In(row, "upgrade_btn")));
        }
    }
}

TEST_F(ResearchTest, TheNextEntryOpensAtLevelFiveAndEachStepCostsTheCurrentLevelsPrice) {
    StartWith(90);
    OpenPage();
    // Unlocking costs 10, then levels 1, 2 and 3 cost 10, 15 and 20 to leave: 90, 80, 70, 55, 35.
    // The second entry must stay locked through level 4.
    for (const int left : {80, 70, 55, 35}) {
        Tap(In(1, "upgrade_btn"));
        EXPECT_EQ(Profile().redBottleNum, left);
        EXPECT_EQ(TextAt(In(2, "des")), "Needs Keen Sword at level 5");
        EXPECT_TRUE(IsShown(In(2, "lock_btn_image")));
        EXPECT_FALSE(IsShown(In(2, "upgrade_btn")));
    }
    // The fifth step costs 25 and leaves 10. Leaving level 5 costs 40, so the button is disabled
    // and the price turns red, while 10 is just enough to unlock the second entry.
    Tap(In(1, "upgrade_btn"));
    EXPECT_EQ(Profile().unitLevelDic.At(101), 5);
    EXPECT_FALSE(IsInteractable(In(1, "upgrade_btn")));
    EXPECT_EQ(ColorAt(In(1, "price")), Color::FromRgb(0xFF4343));
    EXPECT_TRUE(IsShown(In(3, "cover")));

    Tap(In(2, "upgrade_btn"));
    EXPECT_EQ(Profile().redBottleNum, 0);
    EXPECT_EQ(Profile().unitLevelDic.At(102), 1);
}

TEST_F(ResearchTest, ResearchSurvivesARestartAndStrengthensTheNextBattlesUnits) {
    StartWith(20);
    OpenPage();
    Tap(In(1, "upgrade_btn"));
    Tap(In(1, "upgrade_btn"));
    Restart();
    // The levels must have been saved and loaded again before this battle builds its units.
    Tap("battle_btn");
    const float basePower = GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(1)->BasePower;
    const float factor = Data::DataPlayer::GetUnitAttrBounds(101, 2, GameEntry::Data().GetData<Data::DataLevel>());
    // Two upgrades make level 2 of entry 101, so the expected attack is the base power times that
    // level's factor.
    EXPECT_FLOAT_EQ(Ours().Snapshot().at(0)->UnitData().Attack, basePower * factor);
}

TEST_F(ResearchTest, TheLastEntryCanBeScrolledToAndAnUpgradeLeavesTheListWhereItIs) {
    StartWith(100);
    for (int id = 401; id <= 405; ++id) {
        // Each entry opens the next at level 5, so the first five are filled in to put the sixth
        // on offer.
        Profile().unitUpgradeDic[4][id] = true;
        Profile().unitLevelDic[id] = 5;
    }
    OpenPage();
    Tap("unit_4");
    game->Drag(Playtest::CenterOf("unit_upgrade_area"), {0, -600});
    Wait(2);
    Tap(In(6, "upgrade_btn"));
    // There is no second drag: this tap only lands if the first upgrade left the list scrolled
    // down.
    Tap(In(6, "upgrade_btn"));
    EXPECT_EQ(Profile().unitLevelDic.At(406), 2);

    Tap("event_toggle");
    Tap("research_toggle");
    // Coming back to the page starts at the first unit and at the top of its list.
    EXPECT_EQ(TextAt(In(1, "attr_name")), "Keen Sword");
    EXPECT_TRUE(Playtest::Widget(In(1, "upgrade_btn"))->reachable);
}

TEST_F(ResearchTest, EveryEntryAtItsHighestLevelIsSoldOutAndReadsCleanly) {
    for (const bool chinese : {false, true}) {
        StartWith(1'000'000, chinese);
        const auto entries = GameEntry::Data().GetData<Data::DataLevel>().GetAllResearchData();
        for (const Data::ResearchData* entry : entries) {
            Profile().unitUpgradeDic[entry->UnitId][entry->Id] = true;
            Profile().unitLevelDic[entry->Id] = entry->MaxLevel;
        }
        OpenPage();
        for (const Data::ResearchData* entry : entries) {
            SCOPED_TRACE(entry->EnumKey);
            Tap(fmt::format("unit_{}", entry->UnitId));
            // The last two digits of an id are its row: 406 gives row 6.
            const int row = entry->Id % 100;
            EXPECT_TRUE(IsShown(In(row, "max_level_info")));
            EXPECT_FALSE(IsShown(In(row, "price_info")) || IsInteractable(In(row, "upgrade_btn")));
            const Label& description = *Playtest::Require(In(row, "des")).GetComponent<Label>();
            EXPECT_FALSE(description.Overflows());
            // Traces of an unfilled placeholder or of an unrounded fraction, such as 1.10000002 or
            // 1.0999999.
            for (const char* flaw : {"(v)", "0000", "9999"})
                EXPECT_EQ(description.Text().find(flaw), std::string::npos) << description.Text();
        }
    }
}

TEST_F(ResearchTest, TheTutorialPointsAtResearchOnlyWhenTheFirstEntryIsAffordable) {
    StartWith(9);
    Profile().GuideInfo[GuideStep::ResearchShow] = false;
    OpenPage();
    Wait(0.3);
    EXPECT_FALSE(IsShown("finger_skeleton"));

    // Leaves the page, so that the finger is decided anew with the tenth bottle, which makes up
    // the price of 10.
    Tap("battle_toggle");
    Player().AddRedBottle(1, "Test");
    // The finger shows on the way as well: first on the dungeon tab's page, then on the research
    // page.
    for (const char* target : {"dungeon_toggle", "research_toggle"}) {
        Tap(target);
        Wait(0.3);
        EXPECT_TRUE(IsShown("finger_skeleton"));
    }
    Tap(In(1, "upgrade_btn"));
    EXPECT_FALSE(IsShown("finger_skeleton"));
    EXPECT_FALSE(Player().CheckGuideShouldBeShow(GuideStep::ResearchShow));
    EXPECT_EQ(Profile().redBottleNum, 0);
}

} // namespace
} // namespace Orbek
