#include "support/BakeTest.h"

namespace Orbek::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Lenient, so that a test writes only the tables it is about.
class TableBakeTest : public BakeTest {
protected:
    TableBakeTest() { options.lenient = true; }
};

TEST_F(TableBakeTest, APictureBecomesTheGridColumn) {
    content.Write("tables/Level.tsv", "# A comment\n\t7\t. e . . . . . . . B +\n\t\t# . . . . . . . . + +\n");
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(ReadFile(Asset("DataTables/Level.bytes")), "\x14\x07\x12"
                                                         "2_1_3|10_1_2|1_2_1");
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
    content.Write("tables/Research.tsv", "#\n\t101\t1\tKey\tNoTitle\tno_icon\tNoTitle\t1\t1\t0\t1\t5\t2\n");
    content.Write("tables/AssetsPath.tsv", "\t1\t\tAssets/GameMain/Sounds/none.ogg\t\n");
    EXPECT_THAT(Errors(), ElementsAre("tables/Research.tsv:2: there is no Unit row 1"));

    options.lenient = false;
    for (const auto& warning : result.diagnostics.Warnings())
        if (!std::filesystem::exists(content / warning.where.file))
            content.Write(warning.where.file, "");
    EXPECT_THAT(Errors(),
                testing::UnorderedElementsAre(HasSubstr("AssetsPath.tsv:1: there is no asset"),
                                              HasSubstr("Research.tsv:2: there is no Unit"),
                                              HasSubstr("Research.tsv:2: there is no sprite 'UpgradeIcon/no_icon'"),
                                              HasSubstr("Research.tsv:2: there is no text 'NoTitle'")));
}

} // namespace
} // namespace Orbek::Bake
