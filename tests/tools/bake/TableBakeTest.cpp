#include "support/BakeTest.h"

#include "data/tables/TableText.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

namespace Orbek::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Lenient, so that a test writes only the tables it is about.
class TableBakeTest : public BakeTest {
protected:
    // A lenient bake lets missing tables, sprites, texts and assets pass as warnings. Many tests
    // here expect an exact list of errors and would otherwise fail on those.
    TableBakeTest() { options.lenient = true; }
};

// Each entry is column_row_kind, counted from 1, where e is kind 3, B kind 2 and # kind 1. The e
// in the second cell of the first row gives 2_1_3, the B in the tenth gives 10_1_2, and the # that
// opens the second row gives 1_2_1. The + cells belong to the big brick whose corner is B and give
// no entry of their own.
TEST_F(TableBakeTest, APictureBecomesTheGridColumn) {
    content.Write("tables/Level.tsv", "# A comment\n\t7\t. e . . . . . . . B +\n\t\t# . . . . . . . . + +\n");
    EXPECT_THAT(Errors(), IsEmpty());
    // The first byte, 0x14 or 20, counts what follows it: one byte of id, one of text length, and
    // 0x12 or 18 bytes of text. The literal is split because the digit 2 after \x12 would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(ReadFile(Asset("DataTables/Level.bytes")), "\x14\x07\x12"
                                                         "2_1_3|10_1_2|1_2_1");
}

// Twenty-two thousand enemies took fourteen seconds to play their first tenth of a second.
TEST_F(TableBakeTest, RefusesAGridOfMoreThanTwentyRows) {
    // Builds one level of `rows` lines without a header, so that row n of the grid stands on line
    // n of the file. Each call replaces the table and bakes again.
    const auto grid = [&](int rows) {
        std::string level = "\t1\t. . . . . e . . . . .\n";
        for (int row = 1; row < rows; ++row)
            level += "\t\te e e e e e e e e e e\n";
        content.Write("tables/Level.tsv", level);
        return Errors();
    };
    EXPECT_THAT(grid(20), IsEmpty());
    EXPECT_THAT(grid(21), ElementsAre("tables/Level.tsv:21: a grid has at most 20 rows"));
    // Still one error: the first row past the limit is named, not each of the 1980 rows beyond it.
    EXPECT_THAT(grid(2000), ElementsAre("tables/Level.tsv:21: a grid has at most 20 rows"));
}

TEST_F(TableBakeTest, NamesTheLineOfEveryMalformedRow) {
    content.Write("tables/CardLevel.tsv", "\t1\t1\n\t2\tmany\n\t1\t3\n\t4\n");
    content.Write("tables/Cards.tsv", "");
    content.Write("tables/Level.tsv",
                  "\t1\t###########\n\t\t###\n\t2\t.........B+\n\t\t.........#+\n\t3\t..........+\n");
    EXPECT_THAT(Errors(),
                ElementsAre("tables/CardLevel.tsv:2: 'many' is not a whole number",
                            "tables/CardLevel.tsv:3: id 1 is already on line 1",
                            "tables/CardLevel.tsv:4: a CardLevel row has 2 columns, not 1",
                            "tables/Cards.tsv:1: the game has no such table",
                            "tables/Level.tsv:2: a row of a grid has 11 cells, not 3",
                            HasSubstr("tables/Level.tsv:3: the big brick"), HasSubstr("tables/Level.tsv:5: '+'")));
}

TEST_F(TableBakeTest, NamesTheLineOfEveryDanglingReference) {
    // The title and the description both name NoTitle, yet the strict bake below lists that text
    // once. MaxLevel is 5, the lowest allowed, so that the errors are about references alone.
    content.Write("tables/Research.tsv", "#\n\t101\t1\tKey\tNoTitle\tno_icon\tNoTitle\t1\t1\t0\t1\t5\t2\n");
    content.Write("tables/AssetsPath.tsv", "\t1\t\tAssets/GameMain/Sounds/none.ogg\t\n");
    // A missing row of a table is an error even in a lenient bake; the missing sprite, text and
    // asset are not.
    EXPECT_THAT(Errors(), ElementsAre("tables/Research.tsv:2: there is no Unit row 1"));

    options.lenient = false;
    // A strict bake would also complain of the files that the lenient one only warned about. Empty
    // files at those paths prevent that, which leaves the four references. The loop reads the
    // `result` of the bake above, so it has to run before the next Errors().
    for (const auto& warning : result.diagnostics.Warnings())
        if (!std::filesystem::exists(content / warning.where.file))
            content.Write(warning.where.file, "");
    EXPECT_THAT(Errors(),
                testing::UnorderedElementsAre(HasSubstr("AssetsPath.tsv:1: there is no asset"),
                                              HasSubstr("Research.tsv:2: there is no Unit"),
                                              HasSubstr("Research.tsv:2: there is no sprite 'UpgradeIcon/no_icon'"),
                                              HasSubstr("Research.tsv:2: there is no text 'NoTitle'")));
}

/// A good row of each table below, under a header that names its columns as the shipped tables do.
const std::map<std::string, std::pair<std::string, std::string>, std::less<>> GoodRows = {
    {"AssetsPath", {"#\tId\tComment\tAssetPath\tResourceGroupIndexs", "\t100001\t\tAssets/GameMain/Warrior.prefab\t0"}},
    {"BossEvent", {"#\tId\tPotion\tGem", "\t1\t15\t3"}},
    {"Card",
     {"#\tId\tComment\tEnumKey\tTitle\tIcon\tDescription\tRarity\tCDType\tCDValue\tCDTarget\tBase\tGrowthRate\t"
      "CalcuType\tValue1\tExponent\tLevel\tLogMantissa\tLogExponent\tValueFraction",
      "\t1\t\tPower\tT\tcard_1\tD\t0\t0\t0_0\t-1\t1.3\t0.15\t2\t0\t0\t1\t0\t0\t2"}},
    {"CardLevel", {"#\tId\tCardNum", "\t1\t1"}},
    {"DungeonEvent", {"#\tId\tPotion\tGem\tEnemyCount\tEnermyIds", "\t1\t10\t2\t3\t3"}},
    {"Entity", {"#\tId\tComment\tName\tAssetId\tEntityGroupId", "\t100001\t\tWarrior\t100001\t1"}},
    {"EntityGroup", {"#\tId\tComment\tName\tPoolParamId", "\t1\t\tUnits\t1"}},
    {"Function", {"#\tId\tComment\tFunction\tType\tValue\tRewardType\tRewardValue", "\t1\t\tUnlock\t1\t1\t1\t100"}},
    {"Guide",
     {"#\tId\tComment\tGroup\tPrevGroup\tGuideType\tToNext\tFinishMark\tDialogId\tGuideDes\tGuideDesPositionY\t"
      "RectWidth\tRectHeight\tForm\tFuncId\tDelayTime\tSkip\tFigerOffsetX",
      "\t1\t\t1\t0\t1\t0\t1\t0\tGo\t0\t420\t140\tForm\t0\t0\t0\t0"}},
    {"Research",
     {"#\tId\tUnitId\tEnumKey\tTitle\tIcon\tDescription\tBase\tGrowthRate\tExponent\tLevel\tMaxLevel\tCalcuType",
      "\t101\t1\tWarriorPower\tT\tresearch_1_1\tD\t1.1\t0.05\t0\t1\t20\t2"}},
    {"PoolParam",
     {"#\tId\tComment\tGroupName\tInstanceAutoReleaseInterval\tInstanceCapacity\tInstanceExpireTime\t"
      "InstancePriority",
      "\t1\t\tSmall\t60\t64\t300\t0"}},
    {"Shop",
     {"#\tId\tComment\tEnumKey\tName\tUITitle\tDesc\tIcon\tShopIcon\tItemsId\tItemsNum\tProductId\tAdId\t"
      "BestValue\tBonusShow\tShopChineseName",
      "\t14\t\tGems20\tGems\tT\tD\ticon_zuanshi\t\t0\t20\t\t\t0\t\tgems"}},
    {"SoundGroup",
     {"#\tId\tComment\tName\tSoundAgentCount\tAvoidBeingReplacedBySamePriority\tMute\tVolume",
      "\t2\t\tSFX\t8\tTrue\tFalse\t1"}},
    {"SoundPlayParam",
     {"#\tId\tComment\tTime\tMute\tLoop\tPriority\tVolume\tFadeInSeconds\tPitch\tPanStereo\tSpatialBlend\t"
      "MaxDistance\tDopplerLevel",
      "\t1\t\t0\tFalse\tFalse\t8\t1\t0\t1\t0\t0\t100\t0"}},
    {"UIGroup", {"#\tId\tComment\tName\tDepth", "\t1\t\tMask\t0"}},
    {"Unit",
     {"#\tId\tName\tEnumKey\tDescription\tIcon\tRadius\tBasePower\tBaseHealth\tBaseAttackSpeed\tMoveSpeed\t"
      "RotateSpeed\tAttackDistance\tProjectileSpeed\tAreaDamageRadius\tCharacterType\tEntityId\t"
      "BallisticEntityId\tFireSoundId\tHitSoundID\tScale",
      "\t1\tN\tWarrior\tD\tunit_1\t0.26\t0.3\t2.5\t0.8\t0.6\t2\t0.2\t0\t0\t1\t100001\t0\t0\t0\t1"}},
    {"Workshop",
     {"#\tId\tComment\tEnumName\tEffect\tTitle\tDescription\tCalcuType\tValueFormat\tValueFraction\tCostBase\t"
      "ValueBase\tValueGrowthRate\tValueIsInteger\tValueMaxLevel",
      "\t1\t\tPower\tfactor\tT\tD\t2\tx(v)\t2\t100\t1\t0.04\t0\t100"}},
    {"WorkshopGroup",
     {"#\tId\tWorkshopCategory\tNeedGroup\tTitle\tCost\tCostExponent\tWorkshopIds", "\t2\t1\t-1\tT\t500\t0\t1"}},
};

/// A value in one column of a table's good row.
struct Cell {
    // A key of GoodRows, which is also the file's name without its folder and extension.
    std::string table;
    // Must match a name in the table's header letter for letter, as FigerOffsetX does.
    std::string column;
    // The raw text of the field, so that nan, 1e39 or the list 20,-5 can be written too.
    std::string value;

    // The loops below stream the cell into their assertions, so that a failure says which case it
    // was, as in `Unit.BaseHealth = -2.5`.
    friend std::ostream& operator<<(std::ostream& out, const Cell& cell) {
        return out << cell.table << "." << cell.column << " = " << cell.value;
    }
};

/// Writes the good row of the cell's table, below its header, with the cell's value in its column.
void WriteRowWith(TempDirectory& content, const Cell& cell) {
    // The table must be a key of GoodRows, since the result of find is used without a check.
    const auto& [header, row] = GoodRows.find(cell.table)->second;
    // The header opens with # and the row with an empty field, so a name and its value have the
    // same index. For Unit.Radius that is index 6, where the good row has 0.26.
    const auto names = TableText::Split(header, '\t');
    std::vector<std::string> fields;
    for (const std::string_view field : TableText::Split(row, '\t'))
        fields.emplace_back(field);
    // A column that the header lacks gives the index one past the last name, and at() then throws,
    // so a misspelt column can not pass as a test of the unchanged row.
    fields.at(std::ranges::find(names, cell.column) - names.begin()) = cell.value;
    content.Write(fmt::format("tables/{}.tsv", cell.table), fmt::format("{}\n{}\n", header, fmt::join(fields, "\t")));
}

// A price below zero pays the player for buying, a negative reward takes away, and a count below zero means nothing.
// At zero a unit never attacks and a dungeon level never ends; the voices of a sound group are all kept.
TEST_F(TableBakeTest, RefusesAnAmountOutsideItsColumnOrANumberThatIsNotFiniteWithItsLine) {
    // Wants exactly one error for the bad cell, and then empties the file, so that the next case,
    // often of another table, does not meet this one's error again.
    const auto refuses = [&](const Cell& cell, std::string_view reason) {
        WriteRowWith(content, cell);
        // For a list, the error quotes only the item that is refused: 20,-5 is reported as '-5'. A
        // value without a comma is its own last part.
        const std::string_view quoted = TableText::Split(cell.value, ',').back();
        EXPECT_THAT(Errors(), ElementsAre(fmt::format("tables/{}.tsv:2: '{}' is {}", cell.table, quoted, reason)))
            << cell;
        content.Write(fmt::format("tables/{}.tsv", cell.table), "");
    };
    for (const Cell& cell : std::initializer_list<Cell>{
             {"WorkshopGroup", "Cost", "-1000000"},
             {"WorkshopGroup", "CostExponent", "-1"},
             {"Function", "RewardValue", "-100"},
             {"Function", "Value", "-1"},
             {"DungeonEvent", "Potion", "-10"},
             {"DungeonEvent", "Gem", "-2"},
             {"DungeonEvent", "EnemyCount", "-3"},
             {"BossEvent", "Potion", "-15"},
             {"BossEvent", "Gem", "-3"},
             {"Shop", "ItemsNum", "20,-5"},
             {"CardLevel", "CardNum", "-1"},
             {"Card", "Value1", "-2"},
             {"Card", "Level", "-1"},
             {"Unit", "BaseHealth", "-2.5"},
             {"Guide", "DelayTime", "-1"},
             {"PoolParam", "InstanceCapacity", "-64"},
             {"SoundPlayParam", "Volume", "-1"},
         })
        refuses(cell, "below zero, and this column holds an amount");
    // -0 counts as zero here, not as below zero, and gets the same message as 0.
    for (const Cell& cell : std::initializer_list<Cell>{
             {"DungeonEvent", "EnemyCount", "0"},
             {"CardLevel", "CardNum", "0"},
             {"Unit", "BaseAttackSpeed", "0"},
             {"Unit", "BaseAttackSpeed", "-0"},
         })
        refuses(cell, "zero, and this column holds an amount above zero");
    // 256 itself is allowed, as the last test shows.
    refuses({"SoundGroup", "SoundAgentCount", "100000000"}, "above 256, the most that this column holds");
    // Endless enemies, one a frame, took a seventh of a second a frame after twenty seconds, and more with each.
    refuses({"DungeonEvent", "EnemyCount", "2000000000"}, "above 100, the most that this column holds");
    // The first number over the limit, which pins the bound itself; the huge one before it would
    // pass with a far looser limit.
    refuses({"DungeonEvent", "EnemyCount", "101"}, "above 100, the most that this column holds");
    // The price of level 1e8 took over a minute to work out.
    refuses({"Workshop", "ValueMaxLevel", "2147483647"}, "above 1000, the most that this column holds");
    refuses({"Workshop", "ValueMaxLevel", "1001"}, "above 1000, the most that this column holds");
    // -inf is called not a number rather than below zero. 1e39 fits a double but lies above the
    // largest float, about 3.4e38, and is refused like inf.
    for (const Cell& cell : std::initializer_list<Cell>{
             {"WorkshopGroup", "Cost", "nan"},
             {"WorkshopGroup", "Cost", "-inf"},
             {"Unit", "BaseHealth", "inf"},
             {"Unit", "BaseHealth", "1e39"},
         })
        refuses(cell, "not a number");
}

// An archer whose arrows stood still fired on and on at a brick that it never hurt.
TEST_F(TableBakeTest, RefusesAShooterWhoseShotsHaveNoSpeed) {
    const std::string& header = GoodRows.find("Unit")->second.first;
    // A row with a gap for ProjectileSpeed. The warrior of GoodRows has speed 0 as well and is
    // accepted by the last test, but its BallisticEntityId is 0, while this one names 200002.
    const std::string archer =
        "\t2\tN\tArcher\tD\tunit_2\t0.26\t0.45\t11\t1\t0.6\t2\t2.4\t{}\t0\t1\t100002\t200002\t0\t0\t1";
    const std::string shot = "tables/Unit.tsv:2: it shoots, and its ProjectileSpeed is 0";
    // fmt::runtime is needed because the row is a string known only at run time, which fmt can not
    // check while compiling. Speed 7 goes first, to show that the complaint comes from the speed
    // and not from the rest of the row.
    content.Write("tables/Unit.tsv", header + "\n" + fmt::format(fmt::runtime(archer), 7) + "\n");
    // Contains, not ElementsAre: the entities that the row names are not written, so other errors
    // can come with this one.
    EXPECT_THAT(Errors(), testing::Not(testing::Contains(shot)));
    content.Write("tables/Unit.tsv", header + "\n" + fmt::format(fmt::runtime(archer), 0) + "\n");
    EXPECT_THAT(Errors(), testing::Contains(shot));
}

// Each of these baked, and then froze a page or stopped the game: a group that followed itself added rows for ever, the
// late profile drew a research level between 1 and 0, and an offer of another icon granted nothing.
TEST_F(TableBakeTest, RefusesARowThatAPageCanNotUseWithItsLine) {
    // The good row of WorkshopGroup has Id 2, so a NeedGroup of 2 points at itself. The Id of 0,
    // the MaxLevel of 4 and the Scale of 10.5 lie just beyond bounds that the second loop shows to
    // be allowed.
    const std::pair<Cell, std::string_view> refused[] = {
        {{"WorkshopGroup", "Id", "-1"}, "its Id is -1, and a group's Id is 1 or more, -1 being the NeedGroup of none"},
        {{"WorkshopGroup", "Id", "0"}, "its Id is 0, and a group's Id is 1 or more, -1 being the NeedGroup of none"},
        {{"WorkshopGroup", "NeedGroup", "2"}, "it needs itself"},
        {{"Research", "MaxLevel", "4"}, "its MaxLevel is 4, below 5, the level that opens the next entry"},
        {{"Research", "MaxLevel", "0"}, "its MaxLevel is 0, below 5, the level that opens the next entry"},
        {{"Shop", "Icon", "icon_jinbi"},
         "its Icon 'icon_jinbi' names no grant, and an offer's Icon is one of 'icon_zuanshi', 'icon_yaoshi', "
         "'icon_quan'"},
        {{"Unit", "Scale", "10.5"}, "its Scale is 10.5, above 10, which is as wide as the battlefield"},
    };
    for (const auto& [cell, reason] : refused) {
        WriteRowWith(content, cell);
        EXPECT_THAT(Errors(), testing::Contains(fmt::format("tables/{}.tsv:2: {}", cell.table, reason))) << cell;
        content.Write(fmt::format("tables/{}.tsv", cell.table), "");
    }
    // The bounds themselves, and the two other icons that name a grant. Each is checked against a
    // fragment of every message above, not for an empty list, because these rows may still bring
    // errors about rows that are not written.
    for (const Cell& cell : std::initializer_list<Cell>{
             {"WorkshopGroup", "Id", "1"},
             {"Research", "MaxLevel", "5"},
             {"Shop", "Icon", "icon_yaoshi"},
             {"Shop", "Icon", "icon_quan"},
             {"Unit", "Scale", "10"},
             {"Unit", "Scale", "0"},
         }) {
        WriteRowWith(content, cell);
        EXPECT_THAT(Errors(), testing::Each(testing::Not(testing::AnyOf(
                                  HasSubstr("its Id"), HasSubstr("needs itself"), HasSubstr("MaxLevel is"),
                                  HasSubstr("names no grant"), HasSubstr("Scale is")))))
            << cell;
        content.Write(fmt::format("tables/{}.tsv", cell.table), "");
    }
    // An advert place only shows its icon.
    const std::string& shop = GoodRows.find("Shop")->second.first;
    // icon_darou is not one of the three icons that name a grant, and this row must still bring no
    // such complaint.
    content.Write("tables/Shop.tsv", shop + "\n\t19\t\tCoinPocket\tChest\tT\tD\ticon_darou\t\t0\t1\t\t\t0\t\tchest\n");
    EXPECT_THAT(Errors(), testing::Each(testing::Not(HasSubstr("names no grant"))));
}

// A volley of a billion extra shots filled the memory at an archer's first shot.
TEST_F(TableBakeTest, RefusesAVolleyOfMoreThanTenExtraShotsAtAnyLevel) {
    const std::string& header = GoodRows.find("Workshop")->second.first;
    // Writes one upgrade of whole numbers with levels up to 2. Its value at a level is base +
    // growth * level, so a base of 1 and a growth of 5 give 1, 6 and 11.
    const auto shots = [&](std::string_view base, std::string_view growth) {
        content.Write("tables/Workshop.tsv",
                      fmt::format("{}\n\t12\t\tMultishotCount\tamount\tT\tD\t1\t(v)\t0\t100\t{}\t{}\t1\t2\n", header,
                                  base, growth));
        return Errors();
    };
    const auto refusal = [](std::string_view most) {
        return fmt::format("tables/Workshop.tsv:2: its shots reach {}, above 10, the most of a volley", most);
    };
    // The error writes the number out in full, not as 1e9, and names the level that reaches it.
    EXPECT_THAT(shots("1e9", "0"), testing::Contains(refusal("1000000000 at level 0")));
    EXPECT_THAT(shots("1", "5"), testing::Contains(refusal("11 at level 2")));
    // These peak at 3, 10 and 10 shots, and 10 is still allowed. The second falls from 10 to 2, so
    // its peak is at level 0, while the others have theirs at level 2.
    for (const auto& [base, growth] : {std::pair{"1", "1"}, {"10", "-4"}, {"0", "5"}})
        EXPECT_THAT(shots(base, growth), testing::Each(testing::Not(HasSubstr("volley")))) << base << " " << growth;
}

// With two groups of one name the screens' sounds were gone, and the settings' switch said the group was invalid.
TEST_F(TableBakeTest, RefusesSoundGroupsOfOneNameAndNeedsEachThatTheSettingsSwitch) {
    const std::string& header = GoodRows.find("SoundGroup")->second.first;
    const auto groups = [&](std::string_view screens) {
        content.Write("tables/SoundGroup.tsv", fmt::format("{}\n\t1\t\tMusic\t2\tFalse\tFalse\t1\n"
                                                           "\t2\t\tSFX\t8\tTrue\tFalse\t1\n"
                                                           "\t3\t\t{}\t6\tFalse\tFalse\t1\n",
                                                           header, screens));
    };
    // One sound for each of the three groups, so that all of them are in use.
    content.Write("tables/Sound.tsv", "#\tId\tComment\tName\tAssetId\tSoundGroupId\tSoundPlayParamId\n"
                                      "\t2001\t\tBGM\t2001\t1\t1\n\t2002\t\tattack\t2002\t2\t1\n"
                                      "\t2023\t\tbutton\t2023\t3\t1\n");
    groups("SFX");
    EXPECT_THAT(Errors(), testing::Contains("tables/SoundGroup.tsv:4: another group is named 'SFX' too"));
    groups("SFX/UI");
    // The sounds name assets and a play parameter that are not written, so errors in Sound.tsv are
    // let through. None may come from SoundGroup.tsv.
    EXPECT_THAT(Errors(), testing::Each(testing::StartsWith("tables/Sound.tsv")));

    // Refused as any name that the code has and the content lacks: a warning only in a lenient bake.
    groups("UI");
    // Called only to bake again and so renew `result`, whose warnings are read next.
    Errors();
    std::vector<std::string> warnings;
    for (const auto& [where, reason] : result.diagnostics.Warnings())
        warnings.push_back(fmt::format("{}:{}: {}", where.file, where.line, reason));
    EXPECT_THAT(warnings, testing::Contains("tables/SoundGroup.tsv:1: no sound plays in a group named 'SFX/UI', which "
                                            "a switch of the settings turns on and off"));
}

// With one depth for all, the tutorial's mask lay over the battle and its pause button could not be pressed.
TEST_F(TableBakeTest, RefusesGroupsOfFormsWhoseDepthsLieTooClose) {
    // Forms open in groups 2 and 6 and none in group 5, whose depth must therefore not matter.
    content.Write("tables/UIForm.tsv", "#\tId\tComment\tName\tUIGroupId\tAssetId\tAllowMultiInstance\t"
                                       "PauseCoveredUIForm\n\t102\t\tMain\t2\t102\tFalse\tFalse\n"
                                       "\t103\t\tGuide\t6\t103\tFalse\tFalse\n");
    const auto depths = [&](int main, int unused, int guide) {
        content.Write("tables/UIGroup.tsv",
                      fmt::format("#\tId\tComment\tName\tDepth\n\t2\t\tMain\t{}\n\t5\t\tFly\t{}\n\t6\t\tGuide\t{}\n",
                                  main, unused, guide));
        std::vector<std::string> depthErrors;
        std::ranges::copy_if(Errors(), std::back_inserter(depthErrors),
                             [](const std::string& error) { return error.starts_with("tables/UIGroup.tsv"); });
        return depthErrors;
    };
    const std::string within = "within 10 of the Depth {} of group {}, and their forms would be shown among each other";
    // Two groups that clash are each reported on their own line, with the depth and the id of the
    // other.
    EXPECT_THAT(depths(20, 0, 20),
                ElementsAre("tables/UIGroup.tsv:2: its Depth 20 lies " + fmt::format(fmt::runtime(within), 20, 6),
                            "tables/UIGroup.tsv:4: its Depth 20 lies " + fmt::format(fmt::runtime(within), 20, 2)));
    // A gap of 9 is too small, and both groups are named. A gap of 10, as between 20 and 30 below,
    // is enough.
    EXPECT_THAT(depths(20, 0, 11), testing::SizeIs(2));
    // The largest int is refused for its size alone, with no second error about its distance from
    // group 2.
    EXPECT_THAT(depths(0, 0, 2147483647),
                ElementsAre("tables/UIGroup.tsv:4: its Depth 2147483647 lies beyond 10000000"));
    // A group that no form opens in is never made.
    EXPECT_THAT(depths(20, 20, 30), IsEmpty());
    EXPECT_THAT(depths(20, 0, -100), IsEmpty());
}

// A card of a million levels named each of the levels that it lacked.
TEST_F(TableBakeTest, NamesOnlyTheFirstLevelThatACardLacks) {
    // Only row 2 exists, and the first one missed is row 3. Row 1 is absent too and goes
    // unmentioned, so a card's levels are looked up from 2 onwards.
    content.Write("tables/CardLevel.tsv", "#\tId\tCardNum\n\t2\t2\n");
    WriteRowWith(content, {"Card", "Level", "1000000"});
    EXPECT_THAT(Errors(), ElementsAre("tables/Card.tsv:2: there is no CardLevel row 3"));
}

TEST_F(TableBakeTest, TakesANegativeNumberOrAZeroWhereItMeansSomething) {
    // What the unit's row names, so that nothing but the value is on trial.
    const std::set<std::string> named = {"AssetsPath", "Entity", "EntityGroup", "PoolParam"};
    // Used both to set the scene and to put a table back after a case has changed it.
    const auto writeGoodRow = [&](const std::string& table) {
        const auto& [header, row] = GoodRows.find(table)->second;
        content.Write(fmt::format("tables/{}.tsv", table), header + "\n" + row + "\n");
    };
    // These rows form the chain behind the unit: its entity 100001 names an asset path and entity
    // group 1, and that group names pool 1.
    for (const std::string& table : named)
        writeGoodRow(table);
    // Checked before any case, since an error in these rows would make the cases below fail for
    // the wrong reason.
    EXPECT_THAT(Errors(), IsEmpty());
    // Several cases are the allowed side of a bound tested above: attack speed 0.01 against 0,
    // capacity 0 against -64, and Value1 0 against -2.
    for (const Cell& cell : std::initializer_list<Cell>{
             {"Unit", "MoveSpeed", "0"},
             {"Unit", "AttackDistance", "0"},
             {"Unit", "Radius", "0"},
             {"Unit", "BaseAttackSpeed", "0.01"},
             {"SoundGroup", "SoundAgentCount", "0"},
             {"SoundGroup", "SoundAgentCount", "256"},
             {"PoolParam", "InstanceCapacity", "0"},
             {"Card", "Value1", "0"},
             {"Card", "GrowthRate", "-0.25"},
             {"Card", "LogExponent", "-3"},
             {"Guide", "FigerOffsetX", "-40"},
             {"Guide", "GuideDesPositionY", "-120"},
             {"SoundPlayParam", "PanStereo", "-1"},
             {"UIGroup", "Depth", "-100"},
         }) {
        WriteRowWith(content, cell);
        EXPECT_THAT(Errors(), IsEmpty()) << cell;
        // PoolParam is on trial and also needed by the entity group, so it gets its good row back.
        // Emptying it would leave the group naming a pool that is gone, and the cases after it
        // would fail.
        if (named.contains(cell.table))
            writeGoodRow(cell.table);
        else
            content.Write(fmt::format("tables/{}.tsv", cell.table), "");
    }
}

} // namespace
} // namespace Orbek::Bake
