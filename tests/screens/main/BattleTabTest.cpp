/*
 * Browses the episodes on the battle tab and starts a run from it. The arrows move one episode at
 * a time between the first and the highest one reached, and the texts, island picture and enemy
 * icons follow. The battle button starts the episode on display.
 */
#include "engine/ui/Image.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

using BattleTabTest = BattleTest;

// The island has two icon groups and shows one of them; the active images in that group are
// counted.
std::ptrdiff_t EnemiesShown() {
    Node& group = Playtest::Require(
        Playtest::Require("island").Find("EpisodeIconGroup")->ActiveSelf() ? "EpisodeIconGroup" : "EpisodeIconGroup2");
    return std::ranges::count_if(group.GetComponentsInChildren<Image>(), &Image::IsActive);
}

TEST_F(BattleTabTest, BrowsesEveryEpisodeReachedAndNoOther) {
    Start({.profile = R"({"currentHighestEpisode": 11, "currentEpisodeHighestLevel": 17})"});
    EXPECT_FALSE(IsShown("NextEpisodeChooseButton"));
    const struct {
        int episode;
        const char* highestLevel;
        const char* bonus;
        int enemies;
        // The bonus grows by 0.8 per episode, so episode 7 gives 1 + 6 * 0.8 = 5.8. Pictures
        // repeat after ten, which brings episode 11 back to place_1. Episodes before the highest
        // one show the full 30 levels.
        const char* place;
    } stops[] = {
        {11, "Highest level 17", "x9", 1, "place_1"},  {10, "Highest level 30", "x8.2", 5, "place_10"},
        {7, "Highest level 30", "x5.8", 3, "place_7"}, {2, "Highest level 30", "x1.8", 2, "place_2"},
        {1, "Highest level 30", "x1", 1, "place_1"},
    };
    int shown = 11;
    for (const auto& stop : stops) {
        // The position carries over from stop to stop, so 11 to 10 takes one tap and 10 to 7 takes
        // three.
        for (; shown > stop.episode; --shown)
            Tap("LastEpisodeChooseButton");
        EXPECT_EQ(TextAt("EpisodeDisplayText"), fmt::format("Episode {}", shown));
        EXPECT_EQ(TextAt("HightestLevelText"), stop.highestLevel);
        EXPECT_EQ(TextAt("CrownMultipleNumText"), stop.bonus);
        EXPECT_EQ(EnemiesShown(), stop.enemies);
        EXPECT_TRUE(IsShown(stop.place));
    }
    EXPECT_FALSE(IsShown("LastEpisodeChooseButton"));
    EXPECT_TRUE(IsShown("NextEpisodeChooseButton"));
}

TEST_F(BattleTabTest, TheFirstEpisodeHasNothingToBrowseButStillSaysThatEpisodesAreChosenHere) {
    Start();
    EXPECT_FALSE(IsShown("LastEpisodeChooseButton"));
    EXPECT_FALSE(IsShown("NextEpisodeChooseButton"));
    EXPECT_EQ(TextAt("CrownMultipleNumText"), "x1");
    EXPECT_EQ(TextAt("EpisodeChooseText"), "Choose an episode");
}

TEST_F(BattleTabTest, ADoubleTapStartsOneRunOfTheEpisodeShown) {
    Start({.profile = R"({"currentHighestEpisode": 3})"});
    Tap("LastEpisodeChooseButton");
    EventRecorder<LoadLevelEventArgs> runs(GameEntry::Event());
    const Vec2 button = Playtest::CenterOf("battle_btn");
    game->Touch(button);
    game->Touch(button);
    Wait(0.2);
    ASSERT_EQ(runs.events.size(), 1u);
    EXPECT_EQ(runs.events[0].Episode, 2);
    EXPECT_EQ(TextAt("single_title"), "Level 1");

    Fire<ChangeBattleStateEventArgs>(BattleState::Stop);
    Wait(0.1);
    // The tab returns to the highest episode reached, not to the one just played.
    EXPECT_EQ(TextAt("EpisodeDisplayText"), "Episode 3");
}

} // namespace
} // namespace Orbek
