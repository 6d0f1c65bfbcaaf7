#include "support/AssetBytes.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

constexpr std::string_view Forms = "Assets/GameMain/UI/UIForms/";
constexpr std::string_view Entities = "Assets/GameMain/Entities/";
constexpr std::string_view Warrior = "Assets/GameMain/Res/Skeletons/warrior.asset";

std::string Shipped(std::string_view folder, std::string_view name) {
    return AssetBytes(std::string(folder) + std::string(name));
}

/// The shipped file with every number under `key` set to `value`.
std::string WithEvery(std::string_view folder, std::string_view name, const std::string& key, double value) {
    nlohmann::json description = nlohmann::json::parse(Shipped(folder, name));
    const auto set = [&](auto& self, nlohmann::json& node) -> void {
        for (auto& [field, item] : node.items()) {
            if (field == key && item.is_number())
                item = value;
            else if (field == key && item.is_array())
                for (auto& number : item)
                    number = value;
            else if (item.is_structured())
                self(self, item);
        }
    };
    set(set, description);
    return description.dump();
}

/// The shipped warrior with `move`, or every animation, lasting `seconds`.
std::string WarriorLasting(double seconds, bool onlyMove) {
    nlohmann::json skeleton = nlohmann::json::parse(AssetBytes(Warrior));
    for (auto& [name, animation] : skeleton["animations"].items())
        if (!onlyMove || name == "move")
            animation["duration"] = seconds;
    return skeleton.dump();
}

struct ReleaseFile {
    const char* name;
    /// Where the update's file stands in.
    std::string asset;
    std::function<std::string()> bytes;
};

/// An update's file that the game can not use, where each of these once took the game or a battle away.
class ReleaseContentTest : public BattleTest, public testing::WithParamInterface<ReleaseFile> {};

TEST_P(ReleaseContentTest, GivesWayToTheShippedFileOnceAndTheGameIsPlayedOn) {
    const ReleaseFile& release = GetParam();
    Launch();
    const std::filesystem::path file = folder.Write("release", release.bytes());
    Assets::Get().SetOverlay([asset = release.asset, file](std::string_view assetPath) {
        return assetPath == asset ? std::optional(file) : std::nullopt;
    });
    ASSERT_TRUE(
        game->WaitUntil([] { return GameEntry::Procedure().CurrentProcedureName() == "ProcedureLoadingScene"; }));
    for (auto& step : Profile().GuideInfo)
        step.second = true;
    WaitForMainScreen();

    Tap("UIBattlePrepareForm/battle_btn");
    ASSERT_TRUE(game->WaitUntil([] { return Enemies().Size() > 0 && Ours().Size() > 0; }, 5));
    const int enemies = Enemies().Size();
    EXPECT_TRUE(game->WaitUntil([&] { return Enemies().Size() < enemies; }, 60)) << "no enemy fell";
    // What a fallen enemy leaves behind shows a moment later.
    Wait(3);
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::HasSubstr("'" + release.asset + "' of the update can not be used")));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ReleaseContentTest,
    testing::Values(
        ReleaseFile{"EmptyGameScene", "Assets/GameMain/Scenes/Game.scene", [] { return std::string("{}"); }},
        ReleaseFile{"MainFormThatIsTheMask", std::string(Forms) + "UIMainForm.prefab",
                    [] { return Shipped(Forms, "UIMask.prefab"); }},
        ReleaseFile{"MainFormThatIsTheHeadUpDisplay", std::string(Forms) + "UIMainForm.prefab",
                    [] { return Shipped(Forms, "UIBattlingForm.prefab"); }},
        ReleaseFile{"HeadUpDisplayThatIsTheSettings", std::string(Forms) + "UIBattlingForm.prefab",
                    [] { return Shipped(Forms, "UISettingForm.prefab"); }},
        ReleaseFile{"EmptyBattleTab", std::string(Forms) + "UIBattlePrepareForm.prefab",
                    [] { return std::string("{}"); }},
        ReleaseFile{"MainFormOfEndlessSizes", std::string(Forms) + "UIMainForm.prefab",
                    [] { return WithEvery(Forms, "UIMainForm.prefab", "size", 1e30); }},
        ReleaseFile{"BattleTabOfGiantLetters", std::string(Forms) + "UIBattlePrepareForm.prefab",
                    [] { return WithEvery(Forms, "UIBattlePrepareForm.prefab", "fontSize", 1e7); }},
        ReleaseFile{"EmptyWarrior", std::string(Entities) + "Warrior.prefab", [] { return std::string("{}"); }},
        ReleaseFile{"EmptyBrick", std::string(Entities) + "Brick.prefab", [] { return std::string("{}"); }},
        ReleaseFile{"EmptyDeathBurst", std::string(Entities) + "DeathBurst.prefab", [] { return std::string("{}"); }},
        // The physics aborts on a body that its damping would speed up.
        ReleaseFile{"WarriorOfNegativeDamping", std::string(Entities) + "Warrior.prefab",
                    [] { return WithEvery(Entities, "Warrior.prefab", "damping", -100); }},
        ReleaseFile{"WarriorThatIsABrick", std::string(Entities) + "Warrior.prefab",
                    [] { return Shipped(Entities, "Brick.prefab"); }}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Skeletons, ReleaseContentTest,
    testing::Values(ReleaseFile{"AMomentaryMove", std::string(Warrior), [] { return WarriorLasting(1e-30, true); }},
                    ReleaseFile{"EndlessAnimations", std::string(Warrior), [] { return WarriorLasting(1e38, false); }},
                    ReleaseFile{"AList", std::string(Warrior), [] { return std::string("[1, 2, 3]"); }},
                    ReleaseFile{"NoAnimations", std::string(Warrior),
                                [] {
                                    nlohmann::json skeleton = nlohmann::json::parse(AssetBytes(Warrior));
                                    skeleton["animations"] = nlohmann::json::object();
                                    return skeleton.dump();
                                }}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Orbek
