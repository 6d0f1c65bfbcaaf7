/*
 * Takes the game from its launch to the main screen with first runs, damaged files and refused
 * updates, and checks what the screen shows and what the log holds. Replace lays an update's file
 * over a shipped one between Launch and the moment the game reads it; damage to the shipped
 * content itself goes into a copy of the Assets folder that Launch takes as its root. An update's
 * refused file costs one warning and gives way to the shipped content, while a shipped file that
 * fails is logged as an error. The parameterised suites describe each damage by a function from
 * shipped to damaged bytes, or by the bytes themselves.
 */
#include "core/startup/StartupKeys.h"
#include "data/tables/BinaryWriter.h"
#include "data/tables/ConfigKeys.h"
#include "data/tables/RowCodec.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Time.h"
#include "engine/text/TextLimits.h"
#include "framework/Framework.h"
#include "framework/tables/BinaryReader.h"
#include "support/AssetBytes.h"
#include "support/GameTest.h"

#include <boost/algorithm/string/replace.hpp>
#include <cmath>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

class StartupTest : public GameTest {
protected:
    static std::string Procedure() { return GameEntry::Procedure().CurrentProcedureName(); }

    /// From now on the game reads these bytes in the place of the asset whose path ends so, as it would read a
    /// downloaded one.
    void Replace(std::string_view assetEnd, std::string_view bytes) {
        // Both captures are copies, since the overlay outlives the views passed in. Each call
        // writes to the same name, 'damaged', so this serves one replaced asset at a time.
        Assets::Get().SetOverlay(
            [end = std::string(assetEnd), file = folder.Write("damaged", bytes)](std::string_view assetPath) {
                // The slash in an end such as "/Unit.bytes" matters: without it, a table whose
                // name merely ends in Unit would be replaced too. A full path works as well, being
                // its own end.
                return assetPath.ends_with(end) ? std::optional(file) : std::nullopt;
            });
    }

    // Several tests expect false, and for them the whole time has to pass, so `seconds` is also
    // how long the start is watched for going too far.
    bool ReachesTheGameScene(double seconds = 5) {
        return game->WaitUntil([] { return Procedure() == "ProcedureLoadingScene"; }, seconds);
    }
};

TEST_F(StartupTest, TheTermsHoldUpTheFirstRunOnlyAndEachStartIsCountedOnce) {
    Launch({.agreed = false});
    EXPECT_FALSE(ReachesTheGameScene());
    Tap("UIAgreementForm/Accept");
    EXPECT_FALSE(IsShown("UIAgreementForm"));
    // The bar takes between 2.4 and 2.6 seconds, as TheBarRunsOnScaledTime measures. So 1.5
    // seconds are too few for a bar that starts at the tap, but enough for one that had been
    // running during the wait above.
    EXPECT_FALSE(ReachesTheGameScene(1.5)) << "the bar must not have run behind the terms";
    WaitForMainScreen();
    // A copy, to be compared with the profile of the next start. It is taken on the main screen,
    // so a start that is counted twice or not at all shows up as a difference other than 1.
    const Data::UserData first = Profile();

    Restart();
    EXPECT_EQ(Profile().userId, first.userId);
    EXPECT_EQ(Profile().totalPlayNum, first.totalPlayNum + 1);
}

TEST_F(StartupTest, DecliningTheTermsQuitsAndTheNextStartAsksAgain) {
    Launch({.agreed = false});
    Wait(1);
    Tap("UIAgreementForm/Cancel");
    EXPECT_TRUE(game->GetGame().QuitRequested());
    // Declining must leave no trace of consent behind, so the next start has to offer the button
    // to accept again.
    game->Restart();
    Wait(1);
    EXPECT_TRUE(IsShown("UIAgreementForm/Accept"));
}

TEST_F(StartupTest, TheTermsOpenTheConfiguredPageOrElseTheShippedOne) {
    Launch({.config = R"({"termsUrl": "https://example.com/terms"})", .agreed = false});
    Wait(1);
    Tap("UIAgreementForm/TermsService");
    EXPECT_TRUE(log.Contains("Open page 'https://example.com/terms'"));

    // The place of the link within the text is not known here, so touches in a grid, 60 apart
    // across and 20 apart down, cover the whole rectangle. The configuration above sets `termsUrl`
    // alone, which is why this link leads to the shipped page.
    const Rect text = Playtest::Widget("UIAgreementForm/des")->rect;
    for (float y = text.min.y; y < text.max.y; y += 20)
        for (float x = text.min.x; x < text.max.x; x += 60)
            game->Touch({x, y});
    EXPECT_TRUE(log.Contains("Pages/privacy.html")) << "no tap on the description followed its link";
}

TEST_F(StartupTest, APageThatCannotBeOpenedIsSaidOnTheScreenOverTheTermsAndTheSettings) {
    // Fails by throwing, so the outcome does not depend on whether the machine that runs the test
    // has a browser.
    const auto noOpener = [](const std::string&) -> pid_t { throw std::runtime_error("xdg-open cannot be run"); };
    Launch({.agreed = false, .pageOpener = noOpener});
    Wait(1);
    // Without this check, a notice that is on the screen all the time would pass the one after the
    // tap.
    EXPECT_FALSE(IsShown("page_notice_text"));
    Tap("UIAgreementForm/TermsService");
    ASSERT_TRUE(IsShown("page_notice_text"));
    EXPECT_EQ(TextAt("page_notice_text"), "The page could not be opened. Is a web browser installed?");
    // The warning is taken out of the log here, so the count of 1 at the end of the test is that
    // of the settings' button alone.
    EXPECT_THAT(std::exchange(log.warnings, {}), testing::ElementsAre(testing::HasSubstr("can not be opened")));
    // The notice goes away by itself: nothing is tapped during these three seconds.
    Wait(3);
    EXPECT_FALSE(IsShown("page_notice_text"));

    Start({.pageOpener = noOpener});
    Tap("setting_btn");
    Tap("UISettingForm/privacy_btn");
    EXPECT_TRUE(IsShown("page_notice_text"));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(StartupTest, TheBarRunsOnScaledTime) {
    Launch();
    // At scale 0 the bar stands still, while the wait still runs out, so the seconds of WaitUntil
    // are not held up by the scale. At scale 1 the scene is not reached after 2.4 seconds but is
    // within 0.2 more, which also shows that the bar gained nothing during the first wait.
    Time::SetScale(0);
    EXPECT_FALSE(ReachesTheGameScene());
    Time::SetScale(1);
    EXPECT_FALSE(ReachesTheGameScene(2.4));
    EXPECT_TRUE(ReachesTheGameScene(0.2));
}

TEST_F(StartupTest, TheEditorModeSkipsTheResourceChecks) {
    Launch({.config = R"({"resourceMode": "editor"})"});
    EXPECT_TRUE(ReachesTheGameScene());
    // Reaching the scene proves little, since a start in the default mode gets there too. The
    // absent log line and the empty variant are what show that the checks were left out.
    EXPECT_FALSE(log.Contains("Init resources complete."));
    EXPECT_EQ(GameEntry::Resource().CurrentVariant(), "");
}

TEST_F(StartupTest, TheFirstRunTakesTheSystemsLanguageAndKeepsIt) {
    const auto startUnder = [&](const char* locale) {
        // LC_ALL takes precedence over LANG and the other locale variables, so the machine's own
        // locale has no say. It is set before the restart because the language is chosen while the
        // game starts, and it is removed once that is done.
        setenv("LC_ALL", locale, 1);
        game->Restart();
        Wait(1);
        unsetenv("LC_ALL");
        return GameEntry::Localization().Language();
    };
    Launch({.agreed = false});
    // A stored 0 counts as no choice, so the next start turns to the system's locale.
    GameEntry::Setting().SetInt(SettingKey::Language, 0);
    EXPECT_EQ(startUnder("zh_CN.UTF-8"), LanguageId::ChineseSimplified);
    EXPECT_EQ(TextAt("UIAgreementForm/AcceptText"), "同意");
    // The start under zh_CN stored its choice, so an English locale changes nothing any more.
    EXPECT_EQ(startUnder("en_US.UTF-8"), LanguageId::ChineseSimplified);

    GameEntry::Setting().SetInt(SettingKey::Language, 7);
    EXPECT_EQ(startUnder("zh_TW.UTF-8"), LanguageId::English);
}

TEST_F(StartupTest, AnEmptyOrDamagedBuildInfoIsLoggedAndCostsAPackagedStartNothing) {
    TempDirectory shipped;
    // The damage goes into a copy, since the folder beside the executable also serves the other
    // tests.
    std::filesystem::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets",
                          std::filesystem::copy_options::recursive);
    // The third text is well-formed JSON; its only peculiarity is a version of 100,000 letters,
    // and it is to be refused with the same message as the broken one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Build info can not be found or empty."},
        {"{", "Parse build info failure."},
        {R"({"GameVersion": ")" + std::string(100'000, 'x') + "\"}", "Parse build info failure."},
    };
    for (const auto& [text, said] : cases) {
        shipped.Write("Assets/GameMain/Configs/BuildInfo.txt", text);
        Launch({.assetRoot = shipped.Path()});
        WaitForMainScreen();
        EXPECT_TRUE(log.Contains(said)) << said;
        // The words on the button show that the start got all the way to a usable main screen,
        // dictionary included.
        EXPECT_EQ(TextAt("battle_btn/content/text"), "BATTLE") << said;
        // The second and third case expect the same message, so without this the line logged for
        // the second would satisfy the third.
        log.lines.clear();
    }
}

// The shipped copy itself is damaged, so nothing takes its place. The templates of the screens name the icons many
// times over.
TEST_F(StartupTest, ACachedAssetThatFailsIsLeftOutAndLoggedOnceAndTheLoadingScreenDoesNotSayTheStartFailed) {
    TempDirectory shipped;
    std::filesystem::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets",
                          std::filesystem::copy_options::recursive);
    const std::vector<std::string> damaged = {"Res/Atlas/Icons.spriteatlas", "Res/Materials/UI/UIGray.mat",
                                              "Res/Prefab/BattleBg/bg_1.prefab"};
    for (const std::string& asset : damaged)
        shipped.Write("Assets/GameMain/" + asset, "{");
    Launch({.assetRoot = shipped.Path()});
    ASSERT_TRUE(ReachesTheGameScene());
    // The failure text is for a start that can not go on. With these three assets the start does
    // go on, so the progress bar has to be there in its place.
    EXPECT_FALSE(IsShown("UIUpdateResourceForm/failure_text"));
    EXPECT_TRUE(IsShown("UIUpdateResourceForm/progress"));
    WaitForMainScreen();
    // Three errors for three assets, in whatever order they load. A second line about the icons
    // would make four and fail the test.
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::UnorderedElementsAre(testing::HasSubstr(damaged[0]), testing::HasSubstr(damaged[1]),
                                              testing::HasSubstr(damaged[2])));
}

// `asset` is the end of a path, as Replace takes it, and `error` is a part of the expected
// message. `bytes` is read as a C string, so it ends at its first zero byte and can not carry one.
struct Damage {
    const char* asset;
    const char* bytes;
    const char* error;
};

class DamagedStartupTest : public StartupTest, public testing::WithParamInterface<Damage> {};

// The tables and the configuration refer to each other, so they give way as one set.
TEST_P(DamagedStartupTest, AnUpdatesTableOrConfigurationThatIsRefusedGivesWayToTheShippedSet) {
    const Damage damage = GetParam();
    // Launch returns before the tables are read, and the overlay has to go in during that gap. Set
    // any later, it would miss the reading that this test is about.
    Launch();
    Replace(damage.asset, damage.bytes);
    WaitForMainScreen();
    // ElementsAre with one matcher also fixes the number: the whole set is exchanged, but only the
    // refused file is warned of.
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("of the update can not be used"),
                                                    testing::HasSubstr(damage.error))));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Nothing takes the place of what the game shipped with.
TEST_P(DamagedStartupTest, AShippedTableOrConfigurationThatIsRefusedIsSaidOnTheLoadingScreenAndLoggedOnce) {
    const Damage damage = GetParam();
    TempDirectory shipped;
    std::filesystem::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets",
                          std::filesystem::copy_options::recursive);
    // A row gives only the end of the path, so the whole copy is searched for it, and relative()
    // turns what is found into a path below the root, which Write takes. Writing during the walk
    // is no trouble, as it overwrites a file that is there and adds none.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / "Assets"))
        if (entry.path().string().ends_with(damage.asset))
            shipped.Write(std::filesystem::relative(entry.path(), shipped.Path()), damage.bytes);
    Launch({.assetRoot = shipped.Path()});
    // The start stops at the loading screen, so there is no later screen to wait for, and a fixed
    // time has to do.
    Wait(5);
    EXPECT_TRUE(IsShown("UIUpdateResourceForm/failure_text"));
    EXPECT_NE(Procedure(), "ProcedureLevel");
    // The reverse of the update's case: one error and no warning, since there is nothing to give
    // way to.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr(damage.error)));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedStartupTest,
                         testing::Values(Damage{"/Unit.bytes", "\x7F\x01", "Unit.bytes"},
                                         Damage{"/AssetsPath.bytes", "", "there is no AssetsPath row"},
                                         Damage{"/DefaultConfig.txt", "?", "The line '?'"},
                                         Damage{"/DefaultConfig.txt", "", "has no"}),
                         [](const auto& test) {
                             // DefaultConfig.txt comes twice, and its stem alone would give two
                             // tests one name, which GoogleTest does not accept. Whether the first
                             // byte is zero tells them apart: "?" gives DefaultConfigDamaged and
                             // "" gives DefaultConfigEmpty.
                             return std::filesystem::path(test.param.asset).stem().string() +
                                    (*test.param.bytes ? "Damaged" : "Empty");
                         });

// The scene is read once, through the cache, for what it names as well as for what it holds.
TEST_F(StartupTest, AGameSceneOfTheUpdateThatCanNotBeUsedGivesWayToTheShippedOne) {
    Launch();
    Replace("/Game.scene", "{");
    WaitForMainScreen();
    // One warning only: a second reading past the cache would find the damaged file again and log
    // another.
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::HasSubstr("Game.scene' of the update can not be used")));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

/// What the code looks up without asking whether it is there.
struct MissingPart {
    const char* name;
    // A path below Assets/GameMain/. The test puts that folder in front to read the shipped bytes,
    // and passes this part as it is to Replace, which matches it as the end of a path.
    const char* asset;
    // Gets the shipped bytes and returns the damaged ones, so everything else in the file stays
    // valid and the refusal can only be about the part that was changed.
    std::function<std::string(const std::string& shipped)> damage;
    // A part of the expected warning. It says what is wrong as well as where, so a file that is
    // refused for some other reason fails the test.
    const char* error;

    friend void PrintTo(const MissingPart& part, std::ostream* out) { *out << part.name; }
};

/// A table without the row of that id; without any for none.
auto WithoutRow(std::optional<int> id) {
    // With no id the loop is not entered and the result is empty, a table of no rows. Otherwise
    // the rows are copied byte for byte, each behind its own count, except for the one to be left
    // out.
    return [id](const std::string& shipped) {
        BinaryReader rows(shipped);
        BinaryWriter kept;
        while (id && rows.Remaining() > 0) {
            const std::string_view row = rows.ReadCountedBytes();
            // The id is the first field of a row, so a reader of its own over the row's bytes
            // finds it without decoding the rest or moving `rows`.
            if (BinaryReader(row).Read7BitEncodedInt32() != *id)
                kept.WriteCountedBytes(row);
        }
        return kept.Bytes();
    };
}

/// A table whose row of that id is changed by `edit`.
template <class Row>
auto WithEditedRow(int id, std::function<void(Row&)> edit) {
    // Decodes each row and writes it again, so Row has to be the type that belongs to the table.
    // If no row has that id, the table comes out unchanged in content, and the test fails for want
    // of a warning.
    return [id, edit](const std::string& shipped) {
        BinaryReader rows(shipped);
        BinaryWriter edited;
        while (rows.Remaining() > 0) {
            BinaryReader body(rows.ReadCountedBytes());
            // Made anew on each round, so nothing of one row, such as a list that was filled, is
            // carried into the next.
            Row row;
            // The body comes here with its count already taken off by ReadCountedBytes, whereas
            // Write below is given the writer of the whole table.
            RowCodec::Read(body, row);
            if (row.Id == id)
                edit(row);
            RowCodec::Write(edited, row);
        }
        return edited.Bytes();
    };
}

auto WithoutLine(std::string_view start) {
    return [start = std::string(start)](const std::string& shipped) {
        std::string kept;
        for (std::size_t begin = 0, end = 0; begin < shipped.size(); begin = end + 1) {
            // The last line may lack a newline; find then gives npos, and min turns that into the
            // size. For "a\nbc", the first round has begin 0 and end 1 and keeps two characters.
            // The second has begin 2 and end 4 and asks for three, which append cuts to the two
            // that are left; begin is then 5 and the loop ends.
            end = std::min(shipped.find('\n', begin), shipped.size());
            // The comparison is by prefix, so each line that begins with `start` goes, including
            // that of a longer key that begins the same way.
            if (!std::string_view(shipped).substr(begin).starts_with(start))
                kept.append(shipped, begin, end + 1 - begin);
        }
        return kept;
    };
}

/// A configuration that gives `key` that value.
auto WithValue(std::string_view key, std::string_view value) {
    return [key = std::string(key), value = std::string(value)](const std::string& shipped) {
        // The key's line is taken out first and the new one added at the end, so the key does not
        // stand in the file twice. The added line is joined on directly, which relies on the text
        // before it ending in a newline.
        return WithoutLine(key)(shipped) + key + "\t" + value + "\n";
    };
}

class MissingPartTest : public StartupTest, public testing::WithParamInterface<MissingPart> {};

// Each of these started once, and crashed a screen later. Brought by an update, each gives way to the shipped set.
TEST_P(MissingPartTest, IsRefusedWithWhatIsMissingAndTheShippedSetTakesItsPlace) {
    const MissingPart& missing = GetParam();
    Launch();
    // The arguments are worked out before Replace runs, so the damage is applied to the shipped
    // bytes and not to an overlay.
    Replace(missing.asset, missing.damage(AssetBytes(std::string("Assets/GameMain/") + missing.asset)));
    WaitForMainScreen();
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("of the update can not be used"),
                                                    testing::HasSubstr(missing.error))));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Each row does one kind of damage and quotes the refusal. The Level rows append cells written as
// column, row and a third number: 12_1_3 lies just past the eleventh column and 1_21_3 just past
// the twentieth row, while 3_0_1 shows that the rows count from 1. For UIGroup the row that is
// named is not the one that was edited: group 6 moves to 105, and group 5 at 100 is reported, as
// the two are 5 apart and 10 are needed.
INSTANTIATE_TEST_SUITE_P(
    Content, MissingPartTest,
    testing::Values(
        MissingPart{"FirstUnit", "DataTables/Unit.bytes", WithoutRow(1), "The table Unit has no row 1."},
        MissingPart{"NoUnits", "DataTables/Unit.bytes", WithoutRow({}), "The table Unit has no row 1."},
        MissingPart{"Brick", "DataTables/Enemy.bytes", WithoutRow(2), "The table Enemy has no row 2."},
        MissingPart{"Boss", "DataTables/Enemy.bytes", WithoutRow(16), "has 6 bosses, not 7"},
        MissingPart{"Episode", "DataTables/Episode.bytes", WithoutRow(10), "The table Episode has no row 10."},
        MissingPart{"EpisodeEnemies", "DataTables/Episode.bytes",
                    WithEditedRow<DREpisode>(3, [](DREpisode& row) { row.EnermyIds.clear(); }),
                    "The table Episode has a damaged row 3: it lists no enemy."},
        // Its dungeon counted an enemy that never came, and waited for ever.
        MissingPart{"DungeonEnemy", "DataTables/DungeonEvent.bytes",
                    WithEditedRow<DRDungeonEvent>(5,
                                                  [](DRDungeonEvent& row) {
                                                      // Enemy 3 exists, since another row of this suite
                                                      // edits it, so the refusal has to come from 99 and
                                                      // shows that the list is checked past its first
                                                      // entry.
                                                      row.EnermyIds = {3, 99};
                                                  }),
                    "The table DungeonEvent has a damaged row 5: there is no Enemy row 99."},
        MissingPart{"Grid", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(7, [](DRLevel& row) { row.Grid += "|4_"; }),
                    "The table Level has a damaged row 7: '4_' is not a cell."},
        // Its brick stood beyond the field's edge, where no unit could reach it.
        MissingPart{"CellOutsideTheField", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(1, [](DRLevel& row) { row.Grid += "|-5_1_1"; }),
                    "The table Level has a damaged row 1: '-5_1_1' lies outside the field of 11 columns and 20 rows."},
        MissingPart{"CellAboveTheField", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(30, [](DRLevel& row) { row.Grid += "|3_0_1"; }),
                    "The table Level has a damaged row 30: '3_0_1' lies outside the field of 11 columns and 20 rows."},
        // Twenty-two thousand enemies took fourteen seconds to play their first tenth of a second.
        MissingPart{"CellRightOfTheField", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(2, [](DRLevel& row) { row.Grid += "|12_1_3"; }),
                    "The table Level has a damaged row 2: '12_1_3' lies outside the field of 11 columns and 20 rows."},
        MissingPart{"CellBelowTheField", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(3, [](DRLevel& row) { row.Grid += "|1_21_3"; }),
                    "The table Level has a damaged row 3: '1_21_3' lies outside the field of 11 columns and 20 rows."},
        MissingPart{"CellNamedOverAndOver", "DataTables/Level.bytes",
                    WithEditedRow<DRLevel>(4,
                                           [](DRLevel& row) {
                                               // A field of 11 columns and 20 rows has 220 cells,
                                               // so 221 further entries are too many whatever the
                                               // row held before. The expected text stops after "it
                                               // has 2" because the full count includes the cells
                                               // that the shipped row has.
                                               for (int again = 0; again < 221; ++again)
                                                   row.Grid += "|6_1_3";
                                           }),
                    "The table Level has a damaged row 4: it has 2"},
        // Its unlock button paid the player.
        MissingPart{"UnlockPrice", "DataTables/WorkshopGroup.bytes",
                    WithEditedRow<DRWorkshopGroup>(2, [](DRWorkshopGroup& row) { row.Cost = -1000000; }),
                    "-1000000 is below zero, and this column holds an amount"},
        MissingPart{"EnemyHealth", "DataTables/Enemy.bytes",
                    WithEditedRow<DREnemy>(3, [](DREnemy& row) { row.BaseHealth = NAN; }), "a number column holds nan"},
        // It never came to an end.
        MissingPart{"DungeonLevelOfNoEnemies", "DataTables/DungeonEvent.bytes",
                    WithEditedRow<DRDungeonEvent>(3, [](DRDungeonEvent& row) { row.EnemyCount = 0; }),
                    "0 is zero, and this column holds an amount above zero"},
        // Its enemies came on and on until a frame took seconds.
        MissingPart{"DungeonLevelOfEndlessEnemies", "DataTables/DungeonEvent.bytes",
                    WithEditedRow<DRDungeonEvent>(3, [](DRDungeonEvent& row) { row.EnemyCount = 2000000000; }),
                    "2000000000 is above 100, the most that this column holds"},
        // The tutorial's mask lay over the battle, and its pause button could not be pressed.
        MissingPart{"GroupsOfFormsOfOneDepth", "DataTables/UIGroup.bytes",
                    WithEditedRow<DRUIGroup>(6, [](DRUIGroup& row) { row.Depth = 105; }),
                    "The table UIGroup has a damaged row 5: its Depth 100 lies within 10 of the Depth 105 of group 6"},
        // Its arrows stood still, and it fired on and on at a brick that it never hurt.
        MissingPart{"ShotOfNoSpeed", "DataTables/Unit.bytes",
                    WithEditedRow<DRUnit>(2, [](DRUnit& row) { row.ProjectileSpeed = 0; }),
                    "The table Unit has a damaged row 2: it shoots, and its ProjectileSpeed is 0."},
        // Its body grew far past the field, and the physics never ended a step.
        MissingPart{"FighterScale", "DataTables/Unit.bytes",
                    WithEditedRow<DRUnit>(3, [](DRUnit& row) { row.Scale = 1e30f; }),
                    "The table Unit has a damaged row 3: its Scale is 1e+30, above 10, which is as wide as the "
                    "battlefield."},
        // Its archers' first volley filled the memory.
        MissingPart{
            "Volley", "DataTables/Workshop.bytes",
            WithEditedRow<DRWorkshop>(12, [](DRWorkshop& row) { row.ValueBase = 1e9f; }),
            "The table Workshop has a damaged row 12: its shots reach 1000000000 at level 0, above 10, the most of "
            "a volley."},
        // It never arrived, and its dungeon waited for ever for it to die.
        MissingPart{"FighterEntity", "DataTables/Enemy.bytes",
                    WithEditedRow<DREnemy>(5, [](DREnemy& row) { row.EntityId = 119999; }),
                    "The table Enemy has a damaged row 5: there is no Entity row 119999."},
        // Its shots never left, and it fired on and on at a brick that it never hurt.
        MissingPart{"ShotEntity", "DataTables/Unit.bytes",
                    WithEditedRow<DRUnit>(4, [](DRUnit& row) { row.BallisticEntityId = 209999; }),
                    "The table Unit has a damaged row 4: there is no Entity row 209999."},
        // It ran out of memory.
        MissingPart{"SoundVoices", "DataTables/SoundGroup.bytes",
                    WithEditedRow<DRSoundGroup>(2, [](DRSoundGroup& row) { row.SoundAgentCount = 2'000'000'000; }),
                    "2000000000 is above 256, the most that this column holds"},
        // The workshop's income page found the group as its own successor, and added rows for ever.
        MissingPart{"WorkshopGroupOfNoneId", "DataTables/WorkshopGroup.bytes",
                    // The next group follows it, as one follows none.
                    [](const std::string& shipped) {
                        // The inner call runs first: group 11 gets the NeedGroup -1, and in the
                        // resulting bytes group 10 gets the Id -1. The two edits touch different
                        // rows, so neither undoes the other.
                        return WithEditedRow<DRWorkshopGroup>(10, [](DRWorkshopGroup& row) { row.Id = -1; })(
                            WithEditedRow<DRWorkshopGroup>(11,
                                                           [](DRWorkshopGroup& row) { row.NeedGroup = -1; })(shipped));
                    },
                    "The table WorkshopGroup has a damaged row -1: its Id is -1, and a group's Id is 1 or more, -1 "
                    "being the NeedGroup of none."},
        // The workshop page took over a minute to work out the price of level 1e8.
        MissingPart{"WorkshopLevels", "DataTables/Workshop.bytes",
                    WithEditedRow<DRWorkshop>(1, [](DRWorkshop& row) { row.ValueMaxLevel = 2'147'483'647; }),
                    "2147483647 is above 1000, the most that this column holds"},
        // Its unit's chain ended at it, and the late profile of the bots divided by zero.
        MissingPart{"ResearchLevels", "DataTables/Research.bytes",
                    WithEditedRow<DRResearch>(204, [](DRResearch& row) { row.MaxLevel = 3; }),
                    "The table Research has a damaged row 204: its MaxLevel is 3, below 5, the level that opens the "
                    "next entry."},
        // The screens' sounds were gone, and the settings' switch said their group was invalid.
        MissingPart{"SoundGroupName", "DataTables/SoundGroup.bytes",
                    WithEditedRow<DRSoundGroup>(3, [](DRSoundGroup& row) { row.Name = "SFX"; }),
                    "The table SoundGroup has a damaged row 3: another group is named 'SFX' too."},
        MissingPart{"SwitchedSoundGroup", "DataTables/SoundGroup.bytes",
                    WithEditedRow<DRSoundGroup>(3, [](DRSoundGroup& row) { row.Name = "UI"; }),
                    "The table SoundGroup is damaged: no sound plays in a group named 'SFX/UI', which a switch of the "
                    "settings turns on and off."},
        // Its claim granted nothing.
        MissingPart{"OfferIcon", "DataTables/Shop.bytes",
                    WithEditedRow<DRShop>(14, [](DRShop& row) { row.Icon = "icon_jinbi"; }),
                    "The table Shop has a damaged row 14: its Icon 'icon_jinbi' names no grant"},
        // The battle button started no battle.
        MissingPart{"CardTrigger", "DataTables/Card.bytes",
                    WithEditedRow<DRCard>(15, [](DRCard& row) { row.CDValue = "8"; }),
                    "The table Card has a damaged row 15: '8' is not min_max."},
        MissingPart{"CardTargets", "DataTables/Card.bytes",
                    WithEditedRow<DRCard>(19, [](DRCard& row) { row.CDTarget = "1|two"; }),
                    "The table Card has a damaged row 19: 'two' is not a whole number."},
        MissingPart{"AdvertRow", "DataTables/Shop.bytes", WithoutRow(19), "The table Shop has no row 19."},
        MissingPart{"Function", "DataTables/Function.bytes", WithoutRow(3), "The table Function has no row 3."},
        MissingPart{"Form", "DataTables/UIForm.bytes", WithoutRow(105), "The table UIForm has no row 105."},
        MissingPart{"Sound", "DataTables/Sound.bytes", WithoutRow(2028), "The table Sound has no row 2028."},
        MissingPart{"Scene", "DataTables/Scene.bytes", WithoutRow(2), "The table Scene has no row 2."},
        MissingPart{"ConfigKey", "Configs/DefaultConfig.txt", WithoutLine(ConfigKey::DungeonLevelId),
                    "has no 'dungeon_level_id'"},
        // No enemy ever entered a dungeon.
        MissingPart{"RespawnInterval", "Configs/DefaultConfig.txt",
                    WithValue(ConfigKey::DungeonRespawnInterval, "-6000"),
                    "is damaged: dungeon_respawn_interval is -6000, and must be a finite number from 1 to 3600000"},
        MissingPart{"DungeonMap", "Configs/DefaultConfig.txt", WithValue(ConfigKey::DungeonLevelId, "1e10"),
                    "is damaged: dungeon_level_id is 10000000000, and must be a whole number from 1 to 16777216"},
        MissingPart{"BurstRange", "Configs/DefaultConfig.txt", WithValue(ConfigKey::InfernoRange, "-1.2"),
                    "is damaged: card_19_range is -1.2, and must be a finite number of 0 or more"}),
    [](const auto& test) { return std::string(test.param.name); });

// The table can not change while the game runs, and every line also goes to the remote log.
TEST_F(StartupTest, AnUnknownProcedureOfTheGameSceneIsWarnedOfOnceAndTheLoadingScreenSaysSo) {
    Launch();
    // The table is sound in form, so it is not refused and no shipped set replaces it. The
    // misspelt name comes to light only when the scene is about to be entered.
    Replace("DataTables/Scene.bytes", WithEditedRow<DRScene>(2, [](DRScene& row) { row.Procedure = "ProcedureLevl"; })(
                                          AssetBytes("Assets/GameMain/DataTables/Scene.bytes")));
    // The bar needs about two and a half seconds of these five. The rest leaves many frames in
    // which a warning that is repeated every frame would show up in the list below.
    Wait(5);
    EXPECT_EQ(Procedure(), "ProcedureLoadingScene");
    EXPECT_TRUE(IsShown("UIUpdateResourceForm/failure_text"));
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::HasSubstr("scene procedure 'ProcedureLevl' error")));
}

// A full path, as it serves three ends: Replace matches it, a temporary folder writes to it, and
// the expected messages quote it.
constexpr std::string_view EnglishDictionary = "Assets/GameMain/Localization/English/Dictionaries/Default.json";

/// The shipped dictionary of that language, changed by `edit`.
std::string ShippedDictionary(std::string_view language, const std::function<void(nlohmann::json& texts)>& edit = {}) {
    // Read from the executable's folder and not through Assets, so an overlay can not change what
    // counts as shipped. value() throws when the file can not be read, which fails the test at
    // once.
    nlohmann::json dictionary = nlohmann::json::parse(
        Files::Read(Files::ExecutableDirectory() /
                    fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/Default.json", language))
            .value());
    // The default is an empty function, and calling that would throw. An edit gets the texts of
    // the first entry only, the file being a list with one entry for a language.
    if (edit)
        edit(dictionary[0]["dic"]);
    return dictionary.dump();
}

// `bytes` is called by the test after Launch, and `reason` is looked for within the one warning,
// which also names the file.
struct ReleaseDictionary {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;

    friend void PrintTo(const ReleaseDictionary& release, std::ostream* out) { *out << release.name; }
};

class ReleaseDictionaryTest : public StartupTest, public testing::WithParamInterface<ReleaseDictionary> {
protected:
    // A text that is lacking would show its key in place of these words. One release erases the
    // text behind AcceptText and another those behind the other two, so the shipped words have to
    // be back for all three.
    void ExpectEnglishWords() {
        EXPECT_EQ(TextAt("UIUpdateResourceForm/loading_text"), "Mustering the troops...");
        EXPECT_EQ(TextAt("UIAgreementForm/AcceptText"), "Accept");
        EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "Quit");
    }
};

// Each of these once left every text showing its key, and said nothing.
TEST_P(ReleaseDictionaryTest, GivesWayToTheShippedOneWithOneWarningAndTheScreensKeepTheirWords) {
    const ReleaseDictionary& release = GetParam();
    // The terms are left unaccepted so that their form stays open and its texts can be read next
    // to those of the loading screen.
    Launch({.agreed = false});
    Replace(EnglishDictionary, release.bytes());
    Wait(1);
    ExpectEnglishWords();
    // The terms' buttons keep what the form set as it opened.
    GameEntry::Localization().NextLanguage();
    EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "退出");
    // Coming back to English reads its dictionary again while the refused file still lies in the
    // overlay, so the shipped words have to win a second time.
    GameEntry::Localization().PreviousLanguage();
    ExpectEnglishWords();

    Tap("UIAgreementForm/Accept");
    WaitForMainScreen();
    EXPECT_EQ(TextAt("battle_btn/content/text"), "BATTLE");
    // English has been read more than once by now, and there is still to be one warning only.
    const std::vector<std::string> warnings = std::exchange(log.warnings, {});
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("'" + std::string(EnglishDictionary) +
                                                                                 "' of the update can not be used"),
                                                              testing::HasSubstr(release.reason))));
    // The warning may quote only a short piece of what it refuses. This matters most for the
    // release with a key of 100,000 bytes.
    EXPECT_LT(warnings.front().size(), 400u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, ReleaseDictionaryTest,
    testing::Values(
        ReleaseDictionary{"NoLanguage", [] { return std::string("[]"); }, "it has no texts for English"},
        ReleaseDictionary{"NoTexts", [] { return std::string(R"([{"language": "English", "dic": {}}])"); },
                          "it has no texts for English"},
        ReleaseDictionary{"ChineseOnly", [] { return ShippedDictionary("ChineseSimplified"); },
                          "it has no texts for English"},
        ReleaseDictionary{"ATextOfTheCode",
                          [] {
                              return ShippedDictionary(
                                  "English", [](nlohmann::json& texts) { texts.erase("UIAgreementForm_Accept_Text"); });
                          },
                          "it has no text 'UIAgreementForm_Accept_Text' for English."},
        ReleaseDictionary{"ATextOfATemplate",
                          [] {
                              return ShippedDictionary("English", [](nlohmann::json& texts) {
                                  // Two texts are erased, but the message names one and counts the
                                  // other. The one named is the first by alphabet, UIAgreementForm
                                  // before UIUpdateResourceForm, and not the first erased here.
                                  texts.erase("UIUpdateResourceForm_loading_text");
                                  texts.erase("UIAgreementForm_Cancel_Text");
                              });
                          },
                          "it has no text 'UIAgreementForm_Cancel_Text' for English, nor 1 other."},
        ReleaseDictionary{"AStrayBrace",
                          [] {
                              return ShippedDictionary("English", [](nlohmann::json& texts) {
                                  // {0} is a proper place; the brace at the end opens another that
                                  // is not closed.
                                  texts["UIMainForm_CardSkillFunctionLockTips"] = "Unlocks after battle {0} {";
                              });
                          },
                          "the text 'UIMainForm_CardSkillFunctionLockTips' can not be filled in: "},
        // The battle tab fills in one value.
        ReleaseDictionary{"APlaceBeyondTheShippedOnes",
                          [] {
                              return ShippedDictionary("English", [](nlohmann::json& texts) {
                                  // This text is well formed in itself, so only a comparison with
                                  // the shipped one can tell that {1} is a place too many.
                                  texts["UIBattlePrepareForm_episode_info_EpisodeDisplayText"] = "Episode {0} of {1}";
                              });
                          },
                          "the text 'UIBattlePrepareForm_episode_info_EpisodeDisplayText' has a place {1}, beyond "
                          "those of the shipped one."},
        ReleaseDictionary{
            "ATextTwice",
            [] {
                nlohmann::json dictionary = nlohmann::json::parse(ShippedDictionary("English"));
                // The repeat has to come as a second entry for English, because one parsed JSON
                // object holds a key only once.
                dictionary.push_back({{"language", "English"}, {"dic", {{"UIAgreementForm_Accept_Text", "OK"}}}});
                return dictionary.dump();
            },
            "it has the text 'UIAgreementForm_Accept_Text' twice for English"},
        ReleaseDictionary{"AHugeKeyOfAStrayBrace",
                          [] {
                              return ShippedDictionary("English", [](nlohmann::json& texts) {
                                  std::string key;
                                  // The letter takes three bytes in UTF-8, so the key ends at
                                  // 33,334 letters, or 100,002 bytes. The expected text has a
                                  // whole letter right before the dots, so the key has to be cut
                                  // between letters and not inside one.
                                  while (key.size() < 100'000)
                                      key += "第";
                                  texts[key] = "{";
                              });
                          },
                          "第...' can not be filled in: "},
        // Laid out anew every frame, three million letters took a second and a half.
        ReleaseDictionary{"AHugeText",
                          [] {
                              return ShippedDictionary("English", [](nlohmann::json& texts) {
                                  // One byte over the limit, which the expected message gives as
                                  // 1000, so this is the shortest text that is too long.
                                  texts["UIBattlePrepareForm_battle_btn_Text"] = std::string(MostTextBytes + 1, 'W');
                              });
                          },
                          "the text 'UIBattlePrepareForm_battle_btn_Text' can not be filled in: it is longer than 1000 "
                          "bytes."},
        ReleaseDictionary{"NotJson", [] { return std::string("{broken"); }, "line 1, column 2"}),
    [](const auto& test) { return std::string(test.param.name); });

// The language is chosen before the dictionary is read, and read again when it changes.
TEST_F(StartupTest, ADictionaryOfTheUpdateThatIsRefusedOnAChangeOfLanguageGivesWayToTheShippedOne) {
    Launch({.chinese = true, .agreed = false});
    Replace(EnglishDictionary, "[]");
    Wait(1);
    EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "退出");
    // The unusable English file is already in place, but a start in Chinese has no need to read
    // it, so nothing is logged until the language changes.
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    GameEntry::Localization().NextLanguage();
    EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "Quit");
    EXPECT_EQ(TextAt("UIUpdateResourceForm/loading_text"), "Mustering the troops...");
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::ElementsAre(testing::HasSubstr("it has no texts for English")));
}

// The loading screen needs words, and no other dictionary would have more of them.
TEST_F(StartupTest, AShippedDictionaryThatTheBakeShouldHaveRefusedIsUsedAndLoggedOnce) {
    TempDirectory shipped;
    std::filesystem::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets",
                          std::filesystem::copy_options::recursive);
    // Two faults in one file, an erased text and an unclosed brace, are to make a single error.
    shipped.Write(EnglishDictionary, ShippedDictionary("English", [](nlohmann::json& texts) {
                      texts.erase("UIAgreementForm_Accept_Text");
                      texts["UIMainForm_CardSkillFunctionLockTips"] = "Unlocks after battle {0} {";
                  }));
    // The damaged copy is the root itself and not an overlay, so there is no other English
    // dictionary to fall back on.
    Launch({.assetRoot = shipped.Path(), .agreed = false});
    Wait(1);
    // The file is used in spite of its faults: the edit left these texts alone, and they show
    // their words and not their keys.
    EXPECT_EQ(TextAt("UIUpdateResourceForm/loading_text"), "Mustering the troops...");
    EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "Quit");
    // Going to the other language and back reads the damaged dictionary again, and this must not
    // add a second error.
    GameEntry::Localization().NextLanguage();
    GameEntry::Localization().PreviousLanguage();
    EXPECT_EQ(TextAt("UIAgreementForm/CancelText"), "Quit");
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr(std::string(EnglishDictionary)),
                                   testing::HasSubstr("it has no text 'UIAgreementForm_Accept_Text' for English"))));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(StartupTest, AHugeBadLineIsQuotedInShort) {
    Launch();
    // The x after the 100,000 digits keeps the value from being a number, so the line is refused
    // and has to be quoted.
    Replace("/DefaultConfig.txt", "range\t" + std::string(100'000, '7') + "x\n");
    WaitForMainScreen();
    ASSERT_EQ(log.warnings.size(), 1u);
    // The message has a backslash and a t where the line has a tab, so the quoted piece is escaped
    // as well as cut short.
    EXPECT_THAT(log.warnings[0], testing::HasSubstr("The line 'range\\t777"));
    EXPECT_LT(log.warnings[0].size(), 400u);
    log.warnings.clear();
}

} // namespace
} // namespace Orbek
