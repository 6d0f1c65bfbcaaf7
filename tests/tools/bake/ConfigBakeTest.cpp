#include "support/BakeTest.h"

#include <boost/algorithm/string/replace.hpp>

namespace Orbek::Bake {
namespace {

/// Every key that the game needs, with zero wherever it works.
constexpr std::string_view GoodConfig = "# Numbers\n"
                                        "\n"
                                        "dungeon_respawn_interval\t6000\n"
                                        "dungeon_level_id\t31\n"
                                        "research_unit_1_splash_range\t0.8\n"
                                        "research_unit_2_bomb_range\t0.8\n"
                                        "research_unit_3_splash_range\t0\n"
                                        "card_19_shot_angle\t0\n"
                                        "card_19_range\t1.2\n";

TEST_F(BakeTest, CopiesAConfigurationThatTheGameTakes) {
    content.Write("config/DefaultConfig.txt", GoodConfig);
    EXPECT_THAT(Errors(), testing::IsEmpty());
    // The comment and the blank line are part of the copy too.
    EXPECT_EQ(ReadFile(Asset("Configs/DefaultConfig.txt")), GoodConfig);
}

TEST_F(BakeTest, NamesTheLineOfTheDungeonsMapWhenTheLevelTableLacksIt) {
    options.lenient = true;
    content.Write("config/DefaultConfig.txt", GoodConfig);
    content.Write("tables/Level.tsv", "\t31\t. e . . . . . . . . .\n");
    EXPECT_THAT(Errors(), testing::IsEmpty());
    content.Write("tables/Level.tsv", "\t30\t. e . . . . . . . . .\n");
    EXPECT_THAT(Errors(), testing::ElementsAre("config/DefaultConfig.txt:4: there is no Level row 31"));
}

// One change to GoodConfig: the text to find, what goes in its place, and the full list of errors
// expected, in order.
struct BadConfig {
    std::string_view good;
    std::string_view bad;
    std::vector<std::string> errors;

    // Lets a failed check print the replacement, which tells the cases apart.
    friend std::ostream& operator<<(std::ostream& out, const BadConfig& config) { return out << config.bad; }
};

// A release may bring a configuration of its own, and the game refuses these when it loads one.
TEST_F(BakeTest, NamesTheLineOfEveryValueThatTheGameWouldRefuse) {
    const std::string file = "config/DefaultConfig.txt:";
    // Messages show the number as read and not as written: 1e30 appears as 1e+30, and 1e10 as
    // 10000000000.
    const std::string interval = file + "3: dungeon_respawn_interval is ";
    const std::string_view intervalRange = ", and must be a finite number from 1 to 3600000";
    for (const BadConfig& config : std::initializer_list<BadConfig>{
             {"interval\t6000", "interval\t-6000", {interval + "-6000" + std::string(intervalRange)}},
             {"interval\t6000", "interval\t0", {interval + "0" + std::string(intervalRange)}},
             {"interval\t6000", "interval\t1e30", {interval + "1e+30" + std::string(intervalRange)}},
             {"id\t31",
              "id\t31.5",
              {file + "4: dungeon_level_id is 31.5, and must be a whole number from 1 to 16777216"}},
             {"id\t31",
              "id\tnan",
              {file + "1: there is no dungeon_level_id", file + "4: this line is not a key, a tab and a number"}},
             {"1_splash_range\t0.8",
              "1_splash_range\t-0.8",
              {file + "5: research_unit_1_splash_range is -0.8, and must be a finite number of 0 or more"}},
             {"2_bomb_range\t0.8",
              "2_bomb_range\t-0.8",
              {file + "6: research_unit_2_bomb_range is -0.8, and must be a finite number of 0 or more"}},
             {"3_splash_range\t0",
              "3_splash_range\t-1",
              {file + "7: research_unit_3_splash_range is -1, and must be a finite number of 0 or more"}},
             {"angle\t0",
              "angle\t25.5",
              {file + "8: card_19_shot_angle is 25.5, and must be a whole number from 0 to 16777216"}},
             {"angle\t0",
              "angle\t-25",
              {file + "8: card_19_shot_angle is -25, and must be a whole number from 0 to 16777216"}},
             {"angle\t0",
              "angle\t1e10",
              {file + "8: card_19_shot_angle is 10000000000, and must be a whole number from 0 to 16777216"}},
             {"range\t1.2",
              "range\tinf",
              {file + "1: there is no card_19_range", file + "9: this line is not a key, a tab and a number"}},
             {"range\t1.2",
              "range\t1.2x",
              {file + "1: there is no card_19_range", file + "9: this line is not a key, a tab and a number"}},
             {"card_19_range\t1.2",
              "card_19_range 1.2",
              {file + "1: there is no card_19_range", file + "9: this line is not a key, a tab and a number"}},
             {"dungeon_level_id\t31\n", "", {file + "1: there is no dungeon_level_id"}},
             {"card_19_range\t1.2",
              "card_19_range\t1.2\ncard_19_range\t1",
              {file + "10: card_19_range is already on line 9"}},
         }) {
        std::string text(GoodConfig);
        boost::replace_first(text, config.good, config.bad);
        content.Write("config/DefaultConfig.txt", text);
        // The whole list is compared, so an extra error fails the case as well.
        EXPECT_EQ(Errors(), config.errors) << config;
    }
}

// The game ends a line at any of the three, and counts "\r\n" as one end.
TEST_F(BakeTest, ReadsTheLinesOfAConfigurationAsTheGameDoesWhateverTheyEndIn) {
    // The third line end, a plain \n, is the one that GoodConfig has already.
    for (const std::string_view end : {"\r\n", "\r"}) {
        std::string text(GoodConfig);
        boost::replace_all(text, "\n", end);
        boost::replace_first(text, "\t6000", "\t-6000");
        content.Write("config/DefaultConfig.txt", text);
        EXPECT_THAT(Errors(), testing::ElementsAre("config/DefaultConfig.txt:3: dungeon_respawn_interval is -6000, and "
                                                   "must be a finite number from 1 to 3600000"))
            << testing::PrintToString(end);
    }
}

} // namespace
} // namespace Orbek::Bake
