/*
 * Loads the data managers from shipped or replaced tables and checks what they build, share and
 * refuse. A test first replaces table files, then preloads and loads, since the preload reads the
 * files and the load resolves references between rows. To try another table, a test unloads
 * everything and goes through the same steps again. The last two cases need no tables and call the
 * chain and text functions directly.
 */
#include "core/forms/EnumUIForm.h"
#include "data/managers/DataEntity.h"
#include "data/managers/DataGuide.h"
#include "data/managers/DataItem.h"
#include "data/managers/DataScene.h"
#include "data/managers/DataShop.h"
#include "data/managers/DataSound.h"
#include "data/managers/DataTableExtension.h"
#include "data/managers/DataUI.h"
#include "data/managers/DataUnit.h"
#include "data/managers/DataWorkshop.h"
#include "data/profile/UserData.h"
#include "data/tables/RowCodec.h"
#include "framework/resources/ResourceManager.h"
#include "support/DataTest.h"

namespace Orbek::Data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class DataManagersTest : public DataTest {
protected:
    // Writes the rows with the game's own codec and puts the result in place of the table that Row
    // names. It has to run before the preload that is to read it.
    template <class Row>
    void SetRows(const std::vector<Row>& rows) {
        BinaryWriter file;
        for (const Row& row : rows)
            RowCodec::Write(file, row);
        ReplaceTable(std::string(Row::Table.name), file.Bytes());
    }

    // Asset 102 is a row of the shipped AssetsPath table, so a form built here fails only for what
    // the test changes.
    static DRUIForm Form(int id, int group, int asset = 102) { return {id, "", group, asset}; }
};

TEST_F(DataManagersTest, EveryShippedTableLoadsAndIsGoneAfterUnloading) {
    Load<DataAssetsPath, DataPoolParam, DataScene, DataSound, DataUI, DataEntity, DataItem, DataUnit, DataLevel,
         DataCard, DataWorkshop, DataShop, DataFunction, DataGuide>();
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(Get<DataScene>().GetSceneData(2)->AssetPath, "Assets/GameMain/Scenes/Game.scene");
    EXPECT_TRUE(Get<DataSound>().GetSoundDataBySoundId(2001)->SoundPlayParam.Loop);
    EXPECT_NE(Get<DataEntity>().GetEntityData(100001)->EntityGroupData.PoolParamData, nullptr);
    // An Id without a row gives null and no error.
    EXPECT_EQ(Get<DataUnit>().GetUnitData(99), nullptr);

    GameEntry::Data().UnLoadAllData();
    // After unloading, a manager answers with null, while asking for the table itself throws.
    EXPECT_EQ(Get<DataScene>().GetSceneData(2), nullptr);
    EXPECT_THAT(DataTableExtension::GetRows<DRScene>, ThrowsMessage<std::exception>("Can not get data table Scene"));
}

TEST_F(DataManagersTest, ADamagedTableKeepsOnlyItsOwnManagerWaiting) {
    // Both rows have the Id 1, which makes the table damaged.
    SetRows<DRCardLevel>({{1, 1}, {1, 2}});
    Preload<DataCard, DataShop>();
    EXPECT_FALSE(Get<DataCard>().IsPreloadReady());
    EXPECT_TRUE(Get<DataShop>().IsPreloadReady());
    // The table stands in for a shipped one, so the set gives way, and that is said by the preload.
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(GameEntry::Resource().Data().Refusal(),
                testing::Optional(HasSubstr("'Assets/GameMain/DataTables/CardLevel.bytes'")));
    // The preload only leaves the manager unready. The exception comes when the load asks for the
    // table.
    EXPECT_THAT([] { GameEntry::Data().LoadAllData(); },
                ThrowsMessage<std::exception>("Can not get data table CardLevel"));
}

TEST_F(DataManagersTest, TableNamesPickTheRowClassAndTheFile) {
    // The escapes are octal, so \11 is the 9 that is read back below as CardNum of row 7.
    ReplaceTable("CardLevel_Extra", "\2\7\11");
    // A name may have one underscore at most: the part before it picks the row class and the part
    // after it names the table. "Foo" is well formed but has no class.
    for (const char* name : {"", "A_B_C", "Foo", "CardLevel_Extra"})
        DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, nullptr);
    Update();
    EXPECT_THAT(log.warnings, ElementsAre("Data table name is invalid.", "Data table name is invalid.",
                                          "Can not get data row type with class name 'Orbek.DRFoo'."));
    EXPECT_EQ(GameEntry::DataTable().GetDataTable<DataRow<DRCardLevel>>("Extra")->GetDataRow(7)->CardNum, 9);
}

TEST_F(DataManagersTest, GroupsAreSharedAndComeInTheOrderOfFirstMention) {
    // The forms mention the groups 3, 1, 3 and 2, which gives "cab". Group 4 is mentioned by no
    // form and stays out.
    SetRows<DRUIGroup>({{1, "a", 0}, {2, "b", 20}, {3, "c", 40}, {4, "unused", 40}});
    std::vector<DRUIForm> forms{Form(1, 3), Form(2, 1), Form(3, 3), Form(4, 2)};
    // The rows for the real forms come last and use group 1, which form 2 has already mentioned,
    // so they do not change the order.
    for (const EnumUIForm form : AllUIForms)
        forms.push_back(Form(static_cast<int>(form), 1));
    SetRows(forms);
    Load<DataAssetsPath, DataUI>();
    std::string order;
    for (const UIGroupData* group : Get<DataUI>().GetAllUIGroupData())
        order += group->Name;
    EXPECT_EQ(order, "cab");
    // Comparing addresses shows that both forms refer to one group object, not to equal copies.
    EXPECT_EQ(&Get<DataUI>().GetUIData(1)->UIGroupData, &Get<DataUI>().GetUIData(3)->UIGroupData);
}

TEST_F(DataManagersTest, AMissingGroupStopsTheLoad) {
    SetRows<DRUIForm>({Form(1, 77)});
    EXPECT_THAT(([&] { Load<DataAssetsPath, DataUI>(); }),
                ThrowsMessage<std::exception>("The table UIForm has a damaged row 1: there is no UIGroup row 77."));
}

// The item module took a group without pool parameters, and the start failed a step later.
TEST_F(DataManagersTest, AMissingAssetOrMissingPoolParametersStopTheLoad) {
    // Both tables are wrong at first. The missing asset of item 2 is reported before the missing
    // pool parameters of the group, so the second fault shows only once the items are mended.
    SetRows<DRItemGroup>({{1, "Loot", 99}});
    SetRows<DRItem>({{1, "", 102, 1}, {2, "", 12, 1}});
    EXPECT_THAT(([&] { Load<DataAssetsPath, DataPoolParam, DataItem>(); }),
                ThrowsMessage<std::exception>("The table Item has a damaged row 2: there is no AssetsPath row 12."));
    SetRows<DRItem>({{1, "", 102, 1}});
    // The mended table takes effect only through a new preload, so the managers are unloaded and
    // taken through all the steps again.
    GameEntry::Data().UnLoadAllData();
    GameEntry::Data().PreLoadAllData();
    Update();
    EXPECT_THAT(
        [] { GameEntry::Data().LoadAllData(); },
        ThrowsMessage<std::exception>("The table ItemGroup has a damaged row 1: there is no PoolParam row 99."));
}

// The launcher had to name each manager after those whose rows it looked up, and the profile after them all.
TEST_F(DataManagersTest, TheManagersLoadInAnyOrderAndADanglingReferenceIsRefusedWhateverTheOrder) {
    // This is the reverse of the order in the first test, with the profile in front of everything
    // that it refers to.
    Load<DataPlayer, DataGuide, DataFunction, DataShop, DataWorkshop, DataCard, DataLevel, DataUnit, DataItem,
         DataEntity, DataUI, DataSound, DataScene, DataPoolParam, DataAssetsPath>();
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(Get<DataEntity>().GetEntityData(100001)->AssetPath, "Assets/GameMain/Entities/Warrior.prefab");
    EXPECT_NE(Get<DataEntity>().GetEntityData(100001)->EntityGroupData.PoolParamData, nullptr);
    EXPECT_EQ(Get<DataPlayer>().userData.CollectedCardSkills.size(), Get<DataCard>().GetAllCardData().size())
        << "the profile was checked against no cards";

    const auto shipped = DataTableExtension::GetRows<DRUnit>();
    // The shipped rows are copied before the unloading drops their table. They loaded without
    // errors above, so the one changed reference is what gets refused.
    std::vector<DRUnit> units(shipped.begin(), shipped.end());
    units.at(3).BallisticEntityId = 209999;
    SetRows(units);
    GameEntry::Data().UnLoadAllData();
    GameEntry::Data().PreLoadAllData();
    Update();
    EXPECT_THAT([] { GameEntry::Data().LoadAllData(); },
                ThrowsMessage<std::exception>("The table Unit has a damaged row 4: there is no Entity row 209999."));
}

TEST_F(DataManagersTest, LevelsEpisodesAndEventRewards) {
    // The second cell has four numbers, and the grid keeps the first three.
    std::vector<DRLevel> levelRows{{1, "1_2_3|4_5_6_7"}};
    // Every grid of the main line, and the dungeon's.
    for (int id = 2; id <= LevelsPerEpisode; ++id)
        levelRows.push_back({id, "1_1_1"});
    levelRows.push_back({LevelsPerEpisode + 1, "1_1_3"});
    SetRows(levelRows);
    std::vector<DRDungeonEvent> dungeonRows;
    for (int id = 1; id <= LevelsPerDungeonTier; ++id)
        dungeonRows.push_back({id, id == 3 ? 7 : 1, id == 3 ? 5 : 1, 1, {3}});
    // Ids start at 1, so index 3 is the row with Id 4.
    dungeonRows[3].Gem = 1'500'000'000;
    SetRows(dungeonRows);
    LoadWithUnits<DataLevel>();
    const DataLevel& levels = Get<DataLevel>();
    EXPECT_THAT(levels.GetLevelData(1)->Grid(), ElementsAre(GridCell{1, 2, 3}, GridCell{4, 5, 6}));
    // Episodes repeat after ten: 11 gives the data of 1, and 20 that of 10.
    EXPECT_EQ(levels.GetEpisodeData(11)->Id, 1);
    EXPECT_EQ(levels.GetEpisodeData(20)->Id, 10);
    // A plain remainder would turn -10 into 0 and -9 into a negative index, and the smallest int
    // would overflow if 1 were taken from it.
    for (const int none : {0, -9, -10, std::numeric_limits<int>::min()})
        EXPECT_EQ(levels.GetEpisodeData(none), nullptr) << none;
    // Row 3 holds 5 gems and 7 red bottles, and the second argument, 2, doubles them.
    EXPECT_EQ(DungeonEventData::DungeonRewardGem(3, 2), 10);
    EXPECT_EQ(DungeonEventData::DungeonRewardRedBottle(3, 2), 14);
    // Tiers have no end, and a reward that wrapped round took the player's gems away.
    EXPECT_EQ(DungeonEventData::DungeonRewardGem(4, 2), std::numeric_limits<int>::max());
}

TEST_F(DataManagersTest, CardValuesStayWithinTheCardsLevels) {
    SetRows<DRCard>({RowCodec::Parse<DRCard>("\t1\t\t\t\t\t\t0\t1\t3_5\t-1\t10\t2\t1\t0\t0\t4\t0\t0\t0")});
    Load<DataCard>();
    const DataCard& cards = Get<DataCard>();
    // The value starts at 10 and grows by 2 a level: level 3 gives 10 + 2 x 2 = 14. The card has 4
    // levels, so level 9 counts as 4 and gives 16, and level 0 counts as 1. Both are still
    // reported as errors.
    EXPECT_EQ(cards.GetCardEffectValue(1, 3), 14);
    EXPECT_EQ(cards.GetCardEffectValue(1, 0), 10);
    EXPECT_EQ(cards.GetCardEffectValue(1, 9), 16);
    EXPECT_EQ(cards.GetCardEffectValue(2, 1), 0);
    EXPECT_THAT(log.errors, ElementsAre("错误的卡片等级0", "错误的卡片等级9", "错误的卡片ID2"));

    // A copy, so the edits below leave the manager's card alone.
    CardData card = *cards.GetCardData(1);
    EXPECT_EQ(card.CDValue(), std::pair(3, 5));
    EXPECT_EQ(card.CDTarget(), std::nullopt);
    // The method CDTarget hides the text field of the same name, hence the qualified access. The
    // text is parsed at each call, so the edit shows at once. Only a text that is just -1 means no
    // target; within a list it is an ordinary entry.
    card.DRCard::CDTarget = "-1|5";
    EXPECT_EQ(card.CDTarget(), (std::vector{-1, 5}));
    // The bake refuses it, so a release must not bring it.
    card.DRCard::CDValue = "3_5_7";
    EXPECT_THAT([&] { card.CDValue(); }, ThrowsMessage<std::invalid_argument>("'3_5_7' is not min_max"));
}

// A group of the Id -1 that no group needs followed itself, and the workshop's page added its rows for ever.
TEST(WorkshopChainTest, GoesFromTheFirstGroupOfTheCategoryAndEndsAtOneThatItHasPassed) {
    // Sets only the three fields that decide the chain.
    const auto group = [](int id, WorkshopCategory category, int needGroup) {
        DRWorkshopGroup row;
        row.Id = id;
        row.WorkshopCategory = category;
        row.NeedGroup = needGroup;
        return row;
    };
    const auto chainOf = [](std::initializer_list<DRWorkshopGroup> rows) {
        Records<WorkshopGroupData> groups;
        for (const DRWorkshopGroup& row : rows)
            groups.Add({row});
        std::vector<int> ids;
        for (const WorkshopGroupData* group : GroupChain(groups, WorkshopCategory::Income))
            ids.push_back(group->Id);
        return ids;
    };
    using enum WorkshopCategory;
    // The rows are out of order on purpose. 10 needs no group and comes first, 11 needs 10, and of
    // 12 and 13, which both need 11, only 12 is followed. Group 4 also needs 10 but belongs to
    // another category.
    EXPECT_THAT(chainOf({group(12, Income, 11), group(4, Attack, 10), group(10, Income, -1), group(11, Income, 10),
                         group(13, Income, 11)}),
                ElementsAre(10, 11, 12));
    // The group -1 names itself as the one it needs, so the chain ends after it, and 11, which
    // also needs -1, is not reached.
    EXPECT_THAT(chainOf({group(-1, Income, -1), group(11, Income, -1)}), ElementsAre(-1));
    EXPECT_THAT(chainOf({group(5, Defense, -1)}), IsEmpty());
}

TEST(RecordTextTest, FillsEveryMarkerOnce) {
    // The value contains the marker itself. Searching the inserted text again would replace it
    // without end.
    EXPECT_EQ(FillValue("(v) to (v)%", "(v)2"), "(v)2 to (v)2%");
}

} // namespace
} // namespace Orbek::Data
