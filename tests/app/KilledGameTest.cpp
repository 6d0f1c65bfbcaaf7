/*
 * Runs the playtest program as a child process, ends it with a signal at a chosen moment and
 * checks what the next start makes of the saves. Commands go in as lines, and `Ask` matches them
 * to answers by counting the lines that come back. `Start` has to come before any `Ask`, and a new
 * process needs a new count. The data folder outlives the process, so whatever a later start knows
 * has come from disk.
 */
#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Orbek {
namespace {

using Json = nlohmann::json;

constexpr const char* PlayerId = "0b6f4a52-8d1e-4c3a-9f47-2a5e8c1d7b90";
const std::string Player =
    Json{{"userData",
          {{"userId", PlayerId},
           {"gem", 345},
           {"GuideInfo", {{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"5", true}, {"6", true}}}}}}
        .dump();

/// The game without a window, ended as the system, a crash or a power cut would end it: at once, with no last save. Or
/// asked to close, as a terminal or a desktop asks.
class KilledGameTest : public testing::Test {
protected:
    KilledGameTest() { folder.Write("data/settings.json", R"({"Agreement": true})"); }

    // `emplace` destroys the earlier child before it makes the new one, whose output starts empty;
    // a count carried over would make `Ask` wait for answers that never come. The clock begins at
    // the same moment at each start.
    void Start() {
        game.emplace(std::vector<std::string>{ChildProcess::Built("orbek-playtest"), "--data-dir", folder / "data",
                                              "--now", "2026-03-10T12:00:00"});
        answered = 0;
    }

    /// Waits for the answer to one command.
    Json Ask(const std::string& command) {
        game->Send(command + "\n");
        ++answered;
        std::string output;
        // The output holds all answers since the start, so the third command is answered once
        // there are three line breaks.
        const bool done = Eventually([&] {
            output = game->Output();
            return std::ranges::count(output, '\n') >= answered;
        });
        if (!done) {
            ADD_FAILURE() << command << " was never answered: " << game->Errors();
            return {};
        }
        // Without its closing line break, the output's last break is the one before the newest
        // answer: of `{"a":1}` and `{"b":2}` on two lines, the second is parsed. After the first
        // command there is no break left, `rfind` gives `npos`, and adding 1 wraps to 0, so the
        // whole output is parsed.
        output.pop_back();
        Json answer = Json::parse(output.substr(output.rfind('\n') + 1));
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    // A child ended by a signal reports the negative signal number, here -9.
    void Kill() { EXPECT_EQ(game->Stop(SIGKILL), -SIGKILL); }

    /// The text of a label of that form, or nothing.
    std::string TextAt(const std::string& form, const std::string& label) {
        // Only the two ends of the path are compared, so the label may sit at any depth in the
        // form. The first match wins, and a widget without text gives the same empty string as no
        // widget.
        const Json screen = Ask("ui");
        for (const Json& widget : screen["widgets"])
            if (const auto path = widget["path"].get<std::string>();
                path.starts_with(form + "/") && path.ends_with("/" + label))
                return widget.value("text", "");
        return "";
    }

    /// The record that the game goes on with after it has been ended by `signal`.
    Json NextStart(int signal = SIGKILL) {
        // SIGKILL cannot be caught, so the child dies of it; any other signal has to lead to an
        // orderly exit with code 0.
        EXPECT_EQ(game->Stop(signal), signal == SIGKILL ? -SIGKILL : 0) << sigdescr_np(signal) << game->Errors();
        Start();
        Ask("wait 4");
        Json profile = Ask("state")["profile"];
        Kill();
        return profile;
    }

    /// A run that has won its first level, begun with these taps. Troops are sent when `summon` says so.
    Json PlayToTheSecondLevel(const std::vector<const char*>& start = {"UIBattlePrepareForm/battle_btn"},
                              bool summon = false) {
        Ask("wait 4");
        for (const char* tap : start) {
            Ask(std::string("tap ") + tap);
            Ask("wait 1");
        }
        // Gives up after 600 waits of 0.5, which is 300 seconds of play. The whole state is
        // returned, so callers pick out `profile` themselves.
        for (int halfSecond = 0; halfSecond < 600; ++halfSecond) {
            if (Json state = Ask("state"); state["level"] == 2)
                return state;
            if (summon)
                Ask("tap UIBattlingForm/UnitUpgradeInfo");
            Ask("wait 0.5");
        }
        ADD_FAILURE() << "The first level was never won.";
        return {};
    }

    TempDirectory folder;
    std::optional<ChildProcess> game;
    long answered = 0;
};

TEST_F(KilledGameTest, GoingOnFromThePreviousSaveWritesTheSaveAgainAtOnce) {
    for (const char* current : {"", "damaged", R"({"userData": {}})"}) {
        SCOPED_TRACE(current);
        std::filesystem::remove(folder / "data/player.es3");
        folder.Write("data/player.es3.previous", Player);
        if (*current)
            folder.Write("data/player.es3", current);
        Start();
        Ask("wait 4");
        ASSERT_EQ(Ask("state")["profile"]["userId"], PlayerId);
        // The kill leaves no chance to save on the way out, so the file read below must have been
        // written during the four seconds of play.
        Kill();

        const auto saved = Files::Read(folder / "data/player.es3");
        ASSERT_TRUE(saved.has_value()) << "Only the previous save is left.";
        Json record = Json::parse(*saved)["userData"];
        EXPECT_EQ(record["userId"], PlayerId);
        EXPECT_EQ(record["gem"], 345);
    }
}

TEST_F(KilledGameTest, WhatWasPlayedUpToAStandstillIsKeptAndTheSettlementPaysOnlyAtTheClaim) {
    const struct {
        const char* where;
        std::vector<const char*> taps;
        // Whether the run counts by then: `battleCountNum` is 1 instead of 0, and the highest
        // level 2 instead of 1.
        bool settled;
        // Whether the coins have reached the profile, which only the tap on `home_btn` brings
        // about.
        bool paid;
    } kills[] = {
        {"behind the pause popup", {"pause_btn"}, false, false},
        {"behind the settlement", {"pause_btn", "UIBattlePauseForm/end_battle_btn"}, true, false},
        {"right after the claim",
         {"pause_btn", "UIBattlePauseForm/end_battle_btn", "UISettlementForm/home_btn"},
         true,
         true},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.where);
        folder.Write("data/player.es3", Player);
        // A previous save from the last round could otherwise stand in for one that this round
        // failed to write.
        std::filesystem::remove(folder / "data/player.es3.previous");
        Start();
        ASSERT_EQ(PlayToTheSecondLevel()["profile"]["currentEpisodeHighestLevel"], 1);
        for (const char* tap : kill.taps) {
            Ask(std::string("tap ") + tap);
            Ask("wait 1");
        }
        const Json killed = Ask("state")["profile"];
        ASSERT_EQ(killed["battleCountNum"], kill.settled ? 1 : 0);
        ASSERT_EQ(killed["currentEpisodeHighestLevel"], kill.settled ? 2 : 1);
        ASSERT_EQ(killed["coinNum"]["f"] > 0, kill.paid);

        // Killed right after the state was read, so equal fields mean that they were on disk by
        // then.
        const Json next = NextStart();
        for (const char* field : {"battleCountNum", "currentEpisodeLevel", "currentEpisodeHighestLevel", "coinNum"})
            EXPECT_EQ(next[field], killed[field]) << field;
    }
}

TEST_F(KilledGameTest, ToldToCloseItSettlesTheRunOnceAsTheHomeButtonWould) {
    const std::vector<const char*> toTheSettlement{"pause_btn", "UIBattlePauseForm/end_battle_btn"};
    // On the day of the dungeon, with troops that can hold it.
    Json dungeonDay = Json::parse(Player);
    // The event time is the very moment that `Start` passes as `--now`.
    dungeonDay["userData"].update({{"currentHighestEpisode", 2},
                                   {"dungeonOrBoss", 0},
                                   {"dungeonBossEventTime", "2026-03-10T12:00:00"},
                                   {"workshopAttributeLevel", {{"1", 100}, {"13", 100}}}});
    const struct {
        const char* where;
        int signal;
        std::vector<const char*> taps;
        bool inDungeon = false;
        // The reward was collected before the close, so closing must not pay it again.
        bool claimed = false;
    } closes[] = {
        {"in the middle of the run", SIGHUP, {}},
        {"behind the settlement", SIGTERM, toTheSettlement},
        {"behind the settlement's advert",
         SIGINT,
         {"pause_btn", "UIBattlePauseForm/end_battle_btn", "UISettlementForm/ad_btn"}},
        {"right after the claim",
         SIGUSR1,
         {"pause_btn", "UIBattlePauseForm/end_battle_btn", "UISettlementForm/home_btn"},
         false,
         true},
        {"behind the settlement of a dungeon run", SIGHUP, toTheSettlement, true},
    };
    for (const auto& close : closes) {
        SCOPED_TRACE(close.where);
        folder.Write("data/player.es3", close.inDungeon ? dungeonDay.dump() : Player);
        std::filesystem::remove(folder / "data/player.es3.previous");
        Start();
        if (close.inDungeon)
            PlayToTheSecondLevel({"dungeon_toggle", "dungeon_event_enter_btn", "normal_enter_battle_btn"}, true);
        else
            PlayToTheSecondLevel();
        for (const char* tap : close.taps) {
            Ask(std::string("tap ") + tap);
            Ask("wait 1");
        }
        // Has to be read before the close, while the form is still up. It is empty when the run
        // was never settled or the form has already been left.
        const std::string shown = TextAt("UISettlementForm", close.inDungeon ? "red_bottle_num" : "coin_num");
        const Json closed = Ask("state")["profile"];
        ASSERT_EQ(shown.empty(), close.taps.empty() || close.claimed);

        const Json next = NextStart(close.signal);
        // One in each case: a close in mid-run has to settle the run, and a close after the
        // settlement must not count it twice, which would give 2.
        EXPECT_EQ(next["battleCountNum"], 1);
        EXPECT_EQ(next[close.inDungeon ? "currentDungeonEventHighestLevel" : "currentEpisodeHighestLevel"], 2);
        if (close.inDungeon) {
            // The label carries a plus sign, so 12 bottles are compared as "+12".
            EXPECT_EQ("+" + std::to_string(next["redBottleNum"].get<int>()), shown);
            EXPECT_EQ(next["gem"], closed["gem"]);
        } else if (close.claimed) {
            EXPECT_EQ(next["coinNum"], closed["coinNum"]);
        } else if (!shown.empty()) {
            // `get<int>` drops the fraction, so 12.7 coins match a label of "+12". The close
            // behind the advert comes here too and pays the amount that the form showed.
            EXPECT_EQ("+" + std::to_string(next["coinNum"]["f"].get<int>()), shown);
        } else {
            // No form ever showed an amount for a run closed midway, so only some payment can be
            // asked for.
            EXPECT_GT(next["coinNum"]["f"], 0);
        }
    }
}

} // namespace
} // namespace Orbek
