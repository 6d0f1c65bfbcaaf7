/*
 * Starts the game with an overlay that puts altered files in the place of shipped assets, then
 * plays on until an enemy falls in a battle. ReleaseFile rows pair an asset's path with a function
 * that makes its bytes, PlayOn writes those bytes out and drives the game, and the parameterised
 * test expects one warning for each replaced file and no error. The helpers make the bytes by
 * parsing a shipped JSON file, changing it and writing it out again. One further test covers the
 * other outcome: a usable file is taken without a warning.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/text/TextLimits.h"
#include "support/AssetBytes.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

constexpr std::string_view Forms = "Assets/GameMain/UI/UIForms/";
constexpr std::string_view Entities = "Assets/GameMain/Entities/";
constexpr std::string_view Warrior = "Assets/GameMain/Res/Skeletons/warrior.asset";

// The folder has to end in a slash, as Forms and Entities do, because the two parts are simply
// joined.
std::string Shipped(std::string_view folder, std::string_view name) {
    return AssetBytes(std::string(folder) + std::string(name));
}

/// The shipped file with every number or text under `key` set to `value`.
std::string WithEvery(std::string_view folder, std::string_view name, const std::string& key,
                      const nlohmann::json& value) {
    nlohmann::json description = nlohmann::json::parse(Shipped(folder, name));
    // The lambda is handed itself as its first argument, since a lambda held in `auto` can not
    // call itself by name.
    const auto set = [&](auto& self, nlohmann::json& node) -> void {
        for (auto& [field, item] : node.items()) {
            // The JSON library tells whole numbers from fractions by type, so a number may replace
            // a number of either kind: -100 can take the place of 0.5. Other kinds must match
            // exactly. An array under `key` has each of its elements overwritten, so a size of
            // [200, 80] becomes [1e30, 1e30], while an object under `key` is kept and searched
            // further.
            if (field == key && (item.is_number() ? value.is_number() : item.type() == value.type()))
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

/// The shipped file with `offered` wherever it names `shipped`.
std::string Naming(std::string_view folder, std::string_view name, const std::string& shipped,
                   const nlohmann::json& offered) {
    nlohmann::json description = nlohmann::json::parse(Shipped(folder, name));
    const auto set = [&](auto& self, nlohmann::json& node) -> void {
        for (auto& item : node) {
            // Iterating an object this way yields its values and not its field names, so only
            // values are compared. With a null `offered` the field stays and holds null.
            if (item == shipped)
                item = offered;
            else if (item.is_structured())
                self(self, item);
        }
    };
    set(set, description);
    return description.dump();
}

std::string Form(std::string_view name) {
    return std::string(Forms) + std::string(name) + ".prefab";
}

std::string SkeletonOf(std::string_view name) {
    return "Assets/GameMain/Res/Skeletons/" + std::string(name) + ".asset";
}

/// The shipped warrior with `move`, or every animation, lasting `seconds`.
std::string WarriorLasting(double seconds, bool onlyMove) {
    nlohmann::json skeleton = nlohmann::json::parse(AssetBytes(Warrior));
    // Only durations change; bones and the rest stay as shipped, so a refusal can be put down to
    // the duration alone.
    for (auto& [name, animation] : skeleton["animations"].items())
        if (!onlyMove || name == "move")
            animation["duration"] = seconds;
    return skeleton.dump();
}

// One row of the parameterised test. The rows are built when the tests are registered, before a
// game runs, which is why the bytes come from functions and not from finished strings.
struct ReleaseFile {
    const char* name;
    /// Where the update's file stands in.
    std::string asset;
    std::function<std::string()> bytes;
    /// A second file of the same update, which gives way as well.
    std::string otherAsset = {};
    // The test asks this function, not `otherAsset`, whether there is a second file, so the two
    // have to be set together.
    std::function<std::string()> otherBytes = {};
};

// GoogleTest finds this by the argument's namespace and prints the row's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ReleaseFile& release, std::ostream* out) {
    *out << release.name;
}

/// The game started on an update, up to a battle in which an enemy has fallen.
class ReleaseTest : public BattleTest {
protected:
    /// Each file's bytes are made once the game has started.
    void PlayOn(const std::map<std::string, std::function<std::string()>>& update) {
        Launch();
        // The files are numbered by the size of the map so far, release/0 and then release/1, so
        // two assets of one update do not overwrite each other.
        std::map<std::string, std::filesystem::path> files;
        for (const auto& [asset, bytes] : update)
            files.emplace(asset, folder.Write("release/" + std::to_string(files.size()), bytes()));
        // The map is captured by value because the overlay is used long after this call has
        // returned. A path that is not in the map gives nullopt and is read as shipped.
        Assets::Get().SetOverlay([files](std::string_view assetPath) {
            const auto file = files.find(std::string(assetPath));
            return file == files.end() ? std::nullopt : std::optional(file->second);
        });
        // A failed ASSERT leaves PlayOn only; the test that called it goes on to its own checks.
        ASSERT_TRUE(
            game->WaitUntil([] { return GameEntry::Procedure().CurrentProcedureName() == "ProcedureLoadingScene"; }));
        for (auto& step : Profile().GuideInfo)
            step.second = true;
        WaitForMainScreen();

        Tap("UIBattlePrepareForm/battle_btn");
        // Both sides have to be on the field before the enemies are counted. With a count of 0 the
        // wait below could not succeed, as no size is less than that.
        ASSERT_TRUE(game->WaitUntil([] { return Enemies().Size() > 0 && Ours().Size() > 0; }, 5));
        const int enemies = Enemies().Size();
        // The size is compared with that at the start of the battle, so an enemy that joins later
        // has to be made up for by one more that falls.
        EXPECT_TRUE(game->WaitUntil([&] { return Enemies().Size() < enemies; }, 60)) << "no enemy fell";
        // What a fallen enemy leaves behind shows a moment later.
        Wait(3);
    }

    // Matches the quoted path and the verdict only, which leaves open what the warning says before
    // and after them.
    static testing::Matcher<std::string> GaveWay(const std::string& asset) {
        return testing::HasSubstr("'" + asset + "' of the update can not be used");
    }
};

/// An update's file that the game can not use, where each of these once took the game or a battle away.
class ReleaseContentTest : public ReleaseTest, public testing::WithParamInterface<ReleaseFile> {};

TEST_P(ReleaseContentTest, GivesWayToTheShippedFileOnceAndTheGameIsPlayedOn) {
    const ReleaseFile& release = GetParam();
    std::map<std::string, std::function<std::string()>> update{{release.asset, release.bytes}};
    std::vector<testing::Matcher<std::string>> warnings{GaveWay(release.asset)};
    if (release.otherBytes) {
        update.emplace(release.otherAsset, release.otherBytes);
        warnings.push_back(GaveWay(release.otherAsset));
    }
    PlayOn(update);
    // The list is compared as a whole: a file that is warned of twice fails the test just as one
    // that is not warned of at all. The order is free, as nothing here settles which of two files
    // is read first.
    EXPECT_THAT(std::exchange(log.warnings, {}), testing::UnorderedElementsAreArray(warnings));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ReleaseTest, AWarriorNamingASkeletonThatKeepsAllOfItsOwnPlaysThatOne) {
    PlayOn({{std::string(Entities) + "Warrior.prefab",
             [] { return Naming(Entities, "Warrior.prefab", std::string(Warrior), SkeletonOf("gilded_warrior")); }},
            {SkeletonOf("gilded_warrior"), [] {
                 // Nothing is taken from the shipped skeleton. The added 'cheer' is a copy of
                 // 'move', so it is a valid animation and also the mark by which this file is
                 // known below.
                 nlohmann::json skeleton = nlohmann::json::parse(AssetBytes(Warrior));
                 skeleton["animations"]["cheer"] = skeleton["animations"]["move"];
                 return skeleton.dump();
             }}});
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    // The lack of a warning does not prove that the file was used, so the figure on the field is
    // asked for the added animation.
    const auto* figure =
        Ours().Snapshot().at(0)->GetNode().Find<SkeletonRenderer>("unit_preference/center_bounds/unit");
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->Data().FindAnimation("cheer"));
}

// The last argument turns each row's name into the end of its test's name, so a name has to be
// unique within the suite and may hold letters, digits and underscores only.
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
        ReleaseFile{
            "BattleTabOfEndlessTexts", std::string(Forms) + "UIBattlePrepareForm.prefab",
            [] { return WithEvery(Forms, "UIBattlePrepareForm.prefab", "text", std::string(MostTextBytes + 1, 'W')); }},
        ReleaseFile{"EmptyWarrior", std::string(Entities) + "Warrior.prefab", [] { return std::string("{}"); }},
        ReleaseFile{"EmptyBrick", std::string(Entities) + "Brick.prefab", [] { return std::string("{}"); }},
        ReleaseFile{"EmptyDeathBurst", std::string(Entities) + "DeathBurst.prefab", [] { return std::string("{}"); }},
        // The physics aborts on a body that its damping would speed up.
        ReleaseFile{"WarriorOfNegativeDamping", std::string(Entities) + "Warrior.prefab",
                    [] { return WithEvery(Entities, "Warrior.prefab", "damping", -100); }},
        ReleaseFile{"WarriorThatIsABrick", std::string(Entities) + "Warrior.prefab",
                    [] { return Shipped(Entities, "Brick.prefab"); }},
        // Opening the main screen takes a part of the one that it names.
        ReleaseFile{"MainFormNamingTheMask", Form("UIMainForm"),
                    [] { return Naming(Forms, "UIMainForm.prefab", Form("UIBattlingForm"), Form("UIMask")); }},
        ReleaseFile{"MainFormNamingItself", Form("UIMainForm"),
                    [] { return Naming(Forms, "UIMainForm.prefab", Form("UIBattlingForm"), Form("UIMainForm")); }},
        ReleaseFile{"MainFormNamingTheShopThatNamesIt", Form("UIMainForm"),
                    [] { return Naming(Forms, "UIMainForm.prefab", Form("UIBattlingForm"), Form("UIShopForm")); },
                    Form("UIShopForm"),
                    [] {
                        // This closes a ring: the main form names the shop, and the shop names the
                        // main form where it had its item cell. Both files are replaced, and a
                        // warning is expected for both.
                        return Naming(Forms, "UIShopForm.prefab", "Assets/GameMain/UI/Cells/UIShopItemCell.prefab",
                                      Form("UIMainForm"));
                    }},
        // Without its bones the warrior is not seen, and without its attack it never strikes.
        ReleaseFile{"WarriorOfTheSuperSkeleton", std::string(Entities) + "Warrior.prefab",
                    [] { return Naming(Entities, "Warrior.prefab", std::string(Warrior), SkeletonOf("super")); }},
        ReleaseFile{"WarriorOfTheArchersSkeleton", std::string(Entities) + "Warrior.prefab",
                    [] { return Naming(Entities, "Warrior.prefab", std::string(Warrior), SkeletonOf("archer")); }},
        ReleaseFile{"WarriorOfNoSkeleton", std::string(Entities) + "Warrior.prefab",
                    [] { return Naming(Entities, "Warrior.prefab", std::string(Warrior), nullptr); }}),
    [](const auto& test) { return std::string(test.param.name); });

// The two durations, 1e-30 and 1e38, are above zero and finite even as a float, so a check for
// zero or infinity alone would let them pass.
INSTANTIATE_TEST_SUITE_P(
    Skeletons, ReleaseContentTest,
    testing::Values(ReleaseFile{"AMomentaryMove", std::string(Warrior), [] { return WarriorLasting(1e-30, true); }},
                    ReleaseFile{"EndlessAnimations", std::string(Warrior), [] { return WarriorLasting(1e38, false); }},
                    ReleaseFile{"AList", std::string(Warrior), [] { return std::string("[1, 2, 3]"); }},
                    ReleaseFile{"NoAnimations", std::string(Warrior),
                                [] {
                                    // The field is kept and only emptied, so the refusal is about
                                    // having no animations and not about a lacking field.
                                    nlohmann::json skeleton = nlohmann::json::parse(AssetBytes(Warrior));
                                    skeleton["animations"] = nlohmann::json::object();
                                    return skeleton.dump();
                                }}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Orbek
