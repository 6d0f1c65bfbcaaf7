/*
 * Sets a bot loose on new, late and nonsensical profiles and lets it play until it has seen a list
 * of places, or fails with the ones it missed. The new game runs as a child process and is judged
 * by its exit code; the others run inside the test. One further test plants faults by hand to show
 * that `Inspector` throws a `GameFault` for them. Seeds are fixed numbers throughout.
 */
#include "playtest/bots/Monkey.h"
#include "data/profile/UserDataJson.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "playtest/bots/LateProfile.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

class MonkeyTest : public GameTest {
protected:
    /// Lets the monkey play until it has come across everything in `wanted`.
    static void PlayUntilSeen(Monkey& monkey, std::vector<std::string> wanted) {
        // At most 40 rounds of `Play(250)`, fewer once all is seen. `wanted` is a copy, so erasing
        // from it leaves `EveryPlace` whole, and what remains is named in the failure.
        for (int round = 0; round < 40 && !wanted.empty(); ++round) {
            monkey.Play(250);
            std::erase_if(wanted, [&](const std::string& sight) { return monkey.Sights().contains(sight); });
        }
        EXPECT_THAT(wanted, testing::IsEmpty());
    }

    static inline const std::vector<std::string> EveryPlace{"MainLine",
                                                            "Dungeon",
                                                            "Boss",
                                                            "UISettingForm",
                                                            "UIShopForm",
                                                            "UIBattleUpgradeDetailPopupForm",
                                                            "UICardSkillDetailPopupForm",
                                                            "UIDungeonRewardForm"};
};

TEST_F(MonkeyTest, FindsNoFaultInANewGame) {
    ChildProcess monkey({ChildProcess::Built("orbek-playtest"), "--bot", "monkey", "--seed", "1", "--actions", "600"});
    EXPECT_EQ(monkey.Finish(), 0) << monkey.Output() << monkey.Errors();
    EXPECT_THAT(monkey.Output(), HasSubstr("MainLine"));
}

TEST_F(MonkeyTest, FindsNoFaultAnywhereInALateGame) {
    Launch();
    Monkey monkey(*game, 2);
    monkey.SkipAhead();
    PlayUntilSeen(monkey, EveryPlace);
    PlayUntilSeen(monkey, {"AdvertBreak", "UIChooseUnitForm", "UIBlindboxCardSkillForm", "UISettlementForm"});
}

TEST_F(MonkeyTest, NoticesWhatItIsThereToNotice) {
    const std::pair<const char*, std::function<void()>> sabotages[] = {
        {"time stands still", [] { Time::SetScale(0); }},
        {"gems went from 0 to -1", [] { Profile().gem = -1; }},
        {"cannot be reached", [] { Playtest::Require("battle_btn").SetActive(false); }},
        {"an error was logged", [] { Log::Error("Oh dear."); }}};
    for (const auto& [message, sabotage] : sabotages) {
        // Each sabotage gets a game of its own with an empty profile, which is why the gems are
        // expected to go from 0.
        Start({.profile = "{}"});
        Inspector inspector(*game);
        // Must pass before the sabotage, so that the fault thrown afterwards can only be put down
        // to it.
        inspector.Check();
        sabotage();
        EXPECT_THAT([&] { inspector.WalkHome(); }, testing::ThrowsMessage<GameFault>(HasSubstr(message)));
    }
    // The last sabotage logs its error on purpose.
    log.errors.clear();
}

struct Nonsense {
    const char* name;
    /// Takes the place of every number of a late profile.
    double number;
    /// JSON: fields that replace the profile's own after that.
    const char* fields;
};

class NonsenseSaveTest : public MonkeyTest, public testing::WithParamInterface<Nonsense> {
protected:
    // Goes down through objects and arrays and leaves keys, strings and booleans alone: with
    // 1e300, `{"a": 1, "b": [2, "x"]}` becomes `{"a": 1e300, "b": [1e300, "x"]}`.
    static void ReplaceNumbers(Json& json) {
        if (json.is_number())
            json = GetParam().number;
        else if (json.is_structured())
            std::ranges::for_each(json, ReplaceNumbers);
    }
};

TEST_P(NonsenseSaveTest, CanBePlayedOnEveryScreen) {
    // This first game only supplies a profile to fill and turn into JSON; the second start below
    // loads the altered one.
    Start();
    Dice dice(1);
    MakeLateProfile(Profile(), dice);
    Json profile = ToJson(Profile());
    // Copied before the numbers are replaced and put back afterwards, so the slots keep their real
    // values unless the parameter's own fields replace them, as "Negative" does with an empty
    // list.
    const Json slots = profile["cardSkillSlots"];
    ReplaceNumbers(profile);
    // A fraction in a time stamp would have the whole save set aside.
    profile.update({{"UserActualVisitTimeStamp", {-1}}, {"LastActiveTime", -1}, {"cardSkillSlots", slots}});
    // `update` swaps whole top-level values, so a `coinNum` given here leaves nothing of the old
    // one.
    profile.update(Json::parse(GetParam().fields));

    Start({.profile = profile.dump()});
    Monkey monkey(*game, 1);
    PlayUntilSeen(monkey, EveryPlace);
}

// Both numbers are finite doubles far outside the range of a 64-bit integer. JSON has no infinity,
// so that one is written as a string.
const Nonsense Saves[] = {
    {"Gigantic", 1e300,
     R"({"coinNum": {"bi": "123456789012345678901234567890123456789012345678901234567890", "f": "Infinity"},
        "Date": "9999-12-31T23:59:59", "dungeonBossEventTime": "9999-12-31T23:59:59"})"},
    {"Negative", -1e300, R"({"battleCountNum": 3, "currentHighestEpisode": 2, "dungeonKey": 99, "cardSkillSlots": [],
        "coinNum": {"bi": "-5", "f": -5}, "GuideInfo": {"0": false, "99": false}, "unlockRewardInfo": {"-7": true},
        "unitUpgradeDic": {"9": {"901": true}}, "shopCountAndTime": {"3": {}}, "workshopGroups": {"1": false, "5": true}})"}};

// The generator puts the name in place of an index, as in `CanBePlayedOnEveryScreen/Gigantic`, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, NonsenseSaveTest, testing::ValuesIn(Saves),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Orbek
