/*
 * Runs the built game and playtest programs as child processes and judges them from outside, by
 * exit code, output, errors and the files they leave. Script feeds commands to the playtest and
 * returns its answers in order, while ExpectOneLineFailure covers starts that must be refused.
 * Runs started with PlaytestCommand inside one test share a data folder, so what an earlier run
 * saved is there for the next. The tick pacer is checked at the end without a process.
 */
#include "app/TickPacer.h"
#include "support/ChildProcess.h"

#include <boost/algorithm/string/replace.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <sstream>

namespace Orbek {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

struct ProgramTest : testing::Test {
    std::vector<std::string> PlaytestCommand() const {
        return {ChildProcess::Built("orbek-playtest"), "--data-dir", folder / "data"};
    }
    // Sends all the commands at once, waits for the program to end with 0, and parses its output
    // line by line. The answer at index n therefore belongs to command n, which is what the tests'
    // indices rely on. A line that is not JSON makes the parser throw, which fails the test.
    std::vector<Json> Script(std::string_view commands) const {
        ChildProcess playtest(PlaytestCommand());
        playtest.Send(commands);
        EXPECT_EQ(playtest.Finish(), 0) << playtest.Errors();
        std::vector<Json> answers;
        std::istringstream lines(playtest.Output());
        for (std::string line; std::getline(lines, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }
    // Accepts any exit code above zero, as the wording is what matters here. Counting line ends
    // catches both a message without one and a second complaint that follows from the first.
    static void ExpectOneLineFailure(std::vector<std::string> command, const char* message) {
        ChildProcess program(std::move(command));
        EXPECT_GT(program.Finish(), 0) << message;
        EXPECT_THAT(program.Errors(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }

    // GoogleTest builds a new fixture for each test, so no save or lock passes from one test to
    // another.
    TempDirectory folder;
};

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const std::string game = ChildProcess::Built("orbek");
    ExpectOneLineFailure({game, "--size", "big"}, "not a valid WxH");
    ExpectOneLineFailure({game, "--colour"}, "unknown option");
    // The variables are unset for the child alone. SDL_VIDEODRIVER has to go too, since it could
    // name a driver that needs no display, and then the start would not fail.
    ExpectOneLineFailure({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", game}, "display");

    // Without a display, where no message box would wait for a click.
    std::filesystem::copy_file(game, folder / "orbek");
    ExpectOneLineFailure({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", folder / "orbek"}, "assets are missing");

    const std::string playtest = ChildProcess::Built("orbek-playtest");
    ExpectOneLineFailure({playtest, "--data-dir", "/proc/self"}, "cannot write to the data directory");
    // Opening a FIFO for reading blocks until a writer comes, and /dev/zero never ends, so the
    // program has to look at the kind of file before it reads. Otherwise these cases would hang
    // instead of failing.
    mkfifo((folder / "fifo").c_str(), 0600);
    // The length is given because the text holds zero bytes: FF, FE, a brace, 0, a brace, 0 make
    // six. Without it the string would end at the first zero, after three bytes.
    const std::filesystem::path utf16 = folder.Write("utf16.json", std::string("\xFF\xFE{\0}\0", 6));
    const std::pair<std::filesystem::path, const char*> settings[] = {
        {folder / "none", "there is no such file"},        {folder.Path(), "it is a folder"},
        {folder / "fifo", "it is not a regular file"},     {"/dev/zero", "it is not a regular file"},
        {utf16, "line 1, column 1: unexpected byte 0xFF"},
    };
    for (const auto& [file, reason] : settings) {
        const std::string said = fmt::format("cannot read the settings in {}: {}", file.string(), reason);
        ExpectOneLineFailure({playtest, "--data-dir", folder / "data", "--config", file}, said.c_str());
    }
    ExpectOneLineFailure({playtest, "--data-dir", folder / "data", "--config",
                          folder.Write("linux.json", R"({"resourceMode": "updatable", "platform": "Linux"})")},
                         "platform must be Windows, MacOS, IOS or Android");

    // Room for the save, but not for the copy of the one before it.
    std::string deep = folder / "deep";
    // Adds folders of at most 200 characters and cuts the last one to fit, so the path ends at
    // 4084 or 4085 characters. No single name passes the usual limit of 255, so it is the whole
    // path that is refused. The 256 letters further down test the opposite case, one name too long
    // in a short path.
    while (deep.size() + 1 < 4085)
        deep += '/' + std::string(std::min<std::size_t>(200, 4085 - deep.size() - 1), 'd');
    ExpectOneLineFailure({playtest, "--data-dir", deep}, "is too long");
    ExpectOneLineFailure({playtest, "--data-dir", folder / "long" / std::string(256, 'l')}, "is too long");
    // The length has to be checked before any folder is made, or a refused start would leave part
    // of the path behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "deep"));
    EXPECT_FALSE(std::filesystem::exists(folder / "long"));

    // This copy is not finished here, so it is still running during the two starts below. Its
    // first answer shows that it is past its own start. Without waiting for that, the second copy
    // might be the one to get the lock.
    const ChildProcess first(PlaytestCommand());
    first.Send("wait 0\n");
    ASSERT_TRUE(Eventually([&] { return !first.Output().empty(); }));
    ExpectOneLineFailure(PlaytestCommand(), "already running");
    // Nothing in the folder holds the lock, so deleting a file cannot let a second copy in.
    std::filesystem::remove(folder / "data/lock");
    ExpectOneLineFailure(PlaytestCommand(), "already running");
}

TEST_F(ProgramTest, ALogThatIsAFolderIsSaidOnceAndAJournalThatIsALinkIsNotFollowed) {
    const std::filesystem::path other = folder.Write("other", "another's\n");
    folder.Write("data/settings.json", R"({"Agreement": true})");
    // Writing a file below orbek.log makes that name a folder, which cannot be opened as a log.
    folder.Write("data/orbek.log/kept", "");
    std::filesystem::create_symlink(other, folder / "data/analytics.jsonl");
    ChildProcess playtest(PlaytestCommand());
    playtest.Send("wait 5\n");
    EXPECT_EQ(playtest.Finish(), 0);

    const std::string said = playtest.Errors();
    const std::string complaint = "cannot write to " + (folder / "data/orbek.log").string() + ": Is a directory";
    std::size_t complaints = 0;
    // Counts how often the complaint occurs by searching on from one past the last match. A plain
    // substring check would also pass if it were repeated for each line of the log.
    for (std::size_t at = said.find(complaint); at != said.npos; at = said.find(complaint, at + 1))
        ++complaints;
    EXPECT_EQ(complaints, 1u) << said;
    EXPECT_THAT(said, HasSubstr("info: ")) << "the log's lines go to standard error instead";
    EXPECT_EQ(Files::Read(other), "another's\n");
    // symlink_status looks at the link itself, so this holds only if a real file has taken the
    // link's place. With status the link to the other file would pass as well.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "data/analytics.jsonl")));
}

// Parsed whole, 50 MB of "[" as settings would stop the game for want of memory under this cap.
TEST_F(ProgramTest, SettingsNestedWithoutEndOrOfAbsurdLengthEndTheStartWithOneLine) {
    // The first file is 52,428,800 bytes and must be refused for its length. The second is short
    // enough to get past that check, so its 500,000 open brackets have to be stopped by the limit
    // on depth.
    const std::pair<std::size_t, const char*> files[] = {{50 << 20, "longer than"}, {500'000, "nested deeper than"}};
    for (const auto& [length, reason] : files) {
        SCOPED_TRACE(reason);
        folder.Write("settings.json", std::string(length, '['));
        ChildProcess program(ChildProcess::InLittleMemory({ChildProcess::Built("orbek-playtest"), "--data-dir",
                                                           folder / "data", "--config", folder / "settings.json"}));
        EXPECT_EQ(program.Finish(), 1);
        EXPECT_THAT(program.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
}

// After one run as another user (with sudo, say) the saves are that user's, with mode 600. They may well be whole.
TEST_F(ProgramTest, ASaveThatThePlayerMayNotOpenIsLeftWholeAndTheLoadingScreenSaysWhichAndWhy) {
    namespace fs = std::filesystem;
    const fs::path data = folder / "data";
    folder.Write("data/settings.json", R"({"Agreement": true})");
    const std::map<std::string, std::string> saves = {
        {"player.es3", R"({"userData": {"userId": "someone", "gem": 7}})"},
        {"player.es3.previous", R"({"userData": {"userId": "someone", "gem": 6}})"}};
    for (const auto& [name, bytes] : saves)
        fs::permissions(folder.Write("data/" + name, bytes), fs::perms::owner_read | fs::perms::owner_write);
    std::vector<std::string> command = PlaytestCommand();
    if (geteuid() == 0) {
        // Root may open anything, so the player is someone else.
        constexpr uid_t Nobody = 65534;
        // The other user needs the right to pass through the temporary folder to reach the data
        // folder in it. The right is added, so the owner's own rights stay.
        fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
        // The data folder itself changes hands, so the player can write a log there. The saves
        // inside stay root's with mode 600 and cannot be opened by the player.
        ASSERT_EQ(chown(data.c_str(), Nobody, Nobody), 0);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    } else {
        for (const auto& save : saves)
            fs::permissions(data / save.first, fs::perms::none);
    }

    ChildProcess playtest(command);
    playtest.Send("wait 8\nstate\nui\n");
    EXPECT_EQ(playtest.Finish(), 0) << playtest.Errors();
    std::istringstream lines(playtest.Output());
    std::vector<Json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 3u);
    // The start must stop at loading. Going on would mean playing without the save and later
    // writing over it.
    EXPECT_EQ(answers[1]["procedure"], "ProcedurePreload") << "A new game would begin over the save.";
    EXPECT_EQ(answers[1]["errors"], 1);
    const std::string file = (data / "player.es3").string();
    // Widgets without a text count as empty. One and the same widget has to name both the file and
    // the reason.
    EXPECT_TRUE(std::ranges::any_of(answers[2]["widgets"], [&](const Json& widget) {
        const std::string text = widget.value("text", "");
        return text.find(file) != std::string::npos && text.find("permission is denied") != std::string::npos;
    })) << answers[2].dump();
    EXPECT_THAT(Files::Read(data / "orbek.log").value_or(""),
                HasSubstr(fmt::format("The save '{}' cannot be opened (permission is denied)", file)));

    for (const auto& [name, bytes] : saves)
        EXPECT_EQ(Files::Read(data / name), bytes) << name;
    // A save that cannot be opened says nothing about its contents, so it must not be set aside as
    // damaged.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr(".damaged")));
}

TEST_F(ProgramTest, ADamagedLauncherSceneIsSaidInOneLineWhateverTheDamage) {
    // A copy of the program beside the built assets, but for its own launcher scene.
    namespace fs = std::filesystem;
    const fs::path built = Files::ExecutableDirectory();
    const fs::path copy = folder / "copy";
    fs::create_directories(copy / "Assets/GameMain/Scenes");
    // Scenes is made as a real folder while its neighbours are links. If it were a link too,
    // writing the damaged launcher scene below would overwrite the built one.
    for (const auto& entry : fs::directory_iterator(built / "Assets/GameMain"))
        if (entry.path().filename() != "Scenes")
            fs::create_symlink(entry.path(), copy / "Assets/GameMain" / entry.path().filename());
    fs::create_symlink(built / "Assets/GameMain/Scenes/Game.scene", copy / "Assets/GameMain/Scenes/Game.scene");
    fs::copy_file(built / "orbek-playtest", copy / "orbek-playtest");
    const std::string launcher = Files::Read(built / "Assets/GameMain/Scenes/Launcher.scene").value();

    // Parses the intact scene anew on each call, so one damage never adds to another. The entry
    // refers into the scene's components, so an edit that replaces those must not touch the entry
    // afterwards.
    const auto edited = [&](const std::function<void(Json & scene, Json & entry)>& edit) {
        Json scene = Json::parse(launcher);
        edit(scene, scene["components"][0]["properties"]);
        return scene.dump();
    };
    // The name must be among the children, as erasing at the end iterator is undefined. The same
    // holds for withoutProcedure and its list.
    const auto withoutChild = [&](const char* name) {
        return edited([=](Json& scene, Json&) {
            Json& children = scene["children"];
            children.erase(std::ranges::find(children, Json(name), [](const Json& child) { return child["name"]; }));
        });
    };
    // Without a path, the form is left out.
    const auto withFormOfTheStart = [&](const char* property, const char* path = nullptr) {
        return edited([=](Json& scene, Json&) {
            for (Json& child : scene["children"]) {
                if (child["name"] != "BuiltinData")
                    continue;
                Json& properties = child["components"][0]["properties"];
                if (path)
                    properties[property] = path;
                else
                    properties.erase(property);
            }
        });
    };
    folder.Write("copy/Assets/GameMain/Scenes/Broken.prefab", "{broken");
    const auto withoutProcedure = [&](const char* name) {
        return edited([=](Json&, Json& entry) {
            Json& procedures = entry["procedures"];
            procedures.erase(std::ranges::find(procedures, Json(name)));
        });
    };
    // Each case pairs a label and the text of a scene with the words that the complaint must
    // contain. Where a name is misspelt or left out, that name is expected, so a general message
    // would not do.
    const struct {
        const char* damage;
        std::string scene;
        const char* named;
    } cases[] = {
        {"half a scene", launcher.substr(0, launcher.size() / 2), ""},
        {"an unknown procedure",
         boost::replace_first_copy(launcher, "\"Orbek.ProcedureSplash\"", "\"Orbek.ProcedureSplosh\""),
         "'Orbek.ProcedureSplosh'"},
        {"procedures that are not a list",
         edited([](Json&, Json& entry) { entry["procedures"] = "Orbek.ProcedureLaunch"; }), "'procedures'"},
        {"an entrance that is not among the procedures",
         edited([](Json&, Json& entry) { entry["entranceProcedure"] = "Orbek.ProcedureLunch"; }),
         "'Orbek.ProcedureLunch'"},
        {"no entrance", edited([](Json&, Json& entry) { entry.erase("entranceProcedure"); }), "entrance"},
        {"the entrance left out of the procedures", withoutProcedure("Orbek.ProcedureLaunch"),
         "'Orbek.ProcedureLaunch'"},
        {"a later procedure left out", withoutProcedure("Orbek.ProcedurePreload"), "'Orbek.ProcedurePreload'"},
        {"no UI root", edited([](Json&, Json& entry) { entry["uiRoot"] = "Canvas"; }), "'uiRoot'"},
        {"no game entry", edited([](Json& scene, Json&) { scene["components"] = Json::array(); }), "GameEntry"},
        {"no built-in data", withoutChild("BuiltinData"), "BuiltinDataComponent"},
        {"no item module", withoutChild("Item"), "ItemComponent"},
        {"no data module", withoutChild("Data"), "DataComponent"},
        {"no terms form", withFormOfTheStart("agreementFormTemplate"), "'agreementFormTemplate'"},
        {"no loading screen", withFormOfTheStart("updateResourceFormTemplate"), "'updateResourceFormTemplate'"},
        {"a terms form that is not there",
         withFormOfTheStart("agreementFormTemplate", "Assets/GameMain/UI/UIForms/UIAgreementFarm.prefab"),
         "UIAgreementFarm.prefab"},
        {"a loading screen that can not be read",
         withFormOfTheStart("updateResourceFormTemplate", "Assets/GameMain/Scenes/Broken.prefab"),
         "Broken.prefab' line 1, column 2"},
    };
    for (const auto& [damage, scene, named] : cases) {
        folder.Write("copy/Assets/GameMain/Scenes/Launcher.scene", scene);
        ChildProcess program({copy / "orbek-playtest", "--data-dir", folder / "data"});
        // A program that got through its start despite the damage would carry out this command and
        // end with 0, which the check for 1 then catches.
        program.Send("wait 1\n");
        EXPECT_EQ(program.Finish(), 1) << damage;
        const std::string said = program.Errors();
        EXPECT_THAT(said, testing::StartsWith("orbek-playtest: the game's assets are damaged: ")) << damage;
        EXPECT_THAT(said, HasSubstr(named)) << damage;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << damage << ": " << said;
    }
}

TEST_F(ProgramTest, ThePlaytestAnswersEveryCommandWithOneLine) {
    const auto answers = Script("wait 1\ntap UIAgreementForm/Accept\nwait 4\nstate\nui\n"
                                "tap nothing\nwait -1\nwait nan\nhold battle_btn\nshot /no/such/folder.png\ndance\n"
                                "touch 1 2 3\nquit\nstate\n");
    // Fourteen commands are sent, but the state after quit gets no answer. Quit itself is
    // answered, which makes thirteen.
    ASSERT_EQ(answers.size(), 13u);
    EXPECT_THAT(answers[1]["hit"], testing::EndsWith("/Accept"));
    const Json& state = answers[3];
    EXPECT_EQ(state["procedure"], "ProcedureLevel");
    EXPECT_EQ(state["battle"], "Stop");
    EXPECT_EQ(state["errors"], 0);
    EXPECT_THAT(state["forms"].get<std::vector<int>>(), testing::UnorderedElementsAre(128, 102, 117, 104));

    // A node may carry widgets of several kinds, so the path and the kind together must be unique.
    // The insertion reports false for a pair that was already there.
    std::set<std::string> paths;
    for (const Json& widget : answers[4]["widgets"])
        EXPECT_TRUE(paths.insert(widget["path"].get<std::string>() + widget["kind"].get<std::string>()).second);
    EXPECT_GT(paths.size(), 10u);
    // Answers 5 to 11 belong to the seven commands from the tap on nothing to the touch with three
    // numbers. A refused command must not end the program, or the quit after them would go
    // unanswered.
    for (std::size_t refused = 5; refused <= 11; ++refused)
        EXPECT_EQ(answers[refused]["ok"], false) << answers[refused];

    // A second process on the same data folder gets into play without tapping the terms again. The
    // same user and a play count of 2 show that it loaded the first one's save.
    const Json second = Script("wait 4\nstate\n").back()["profile"];
    EXPECT_EQ(second["userId"], state["profile"]["userId"]);
    EXPECT_EQ(second["totalPlayNum"], 2);
}

TEST_F(ProgramTest, AWidePlaytestShowsThePortraitScreenThatAWindowWould) {
    // The two ui commands are the fourth and seventh, hence answers 3 and 6. They are compared
    // whole, so anything the answer holds about a widget must be the same in both windows.
    const auto answers = Script("wait 1\nresize 507x900\nwait 1\nui\nresize 1400x900\nwait 1\nui\n");
    EXPECT_EQ(answers.at(6), answers.at(3));
}

TEST_F(ProgramTest, APathThatThePlaytestPrintsTapsThatVeryWidget) {
    // The cards page has twenty cells with the same names inside.
    folder.Write("data/settings.json", R"({"Agreement": true})");
    folder.Write("data/player.es3",
                 R"({"userData": {"userId": "someone", "battleCountNum": 3, "unlockRewardInfo": {"2": true},
                                                     "GuideInfo": {"1": true, "4": true}}})");
    const std::string toCards = "wait 5\ntap card_skill_toggle\nwait 1\n";
    // The first run just lists the page. Its paths are then tapped in a second run that takes the
    // same steps from the same data folder, so they must mean the same widgets there.
    const Json widgets = Script(toCards + "ui\n").back()["widgets"];
    std::vector<std::string> paths;
    std::string taps;
    for (const Json& widget : widgets) {
        if (const std::string path = widget["path"]; path.ends_with("/lockBtn") && widget["reachable"] == true) {
            paths.push_back(path);
            taps += "tap " + path + "\nwait 0.5\ntap closeBtn\n";
        }
    }
    // Guards the loop below, which would pass without checking anything if no button were found.
    ASSERT_GE(paths.size(), 10u);
    const auto answers = Script(toCards + taps);
    // Getting to the cards takes three commands and each path adds three more, so path 0 is
    // answered at index 3 and path 1 at index 6.
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(answers.at(3 * (i + 1))["hit"], paths[i]);
}

TEST(TickPacerTest, KeepsRealTimeButNeverOwesMoreThanAFewTicks) {
    using Seconds = TickPacer::Seconds;
    TickPacer pacer;
    // Even frames last about 15.7 ms and odd ones about 17.7 ms. The very first is shorter than a
    // tick and must still give one, so the pacer has to forgive a frame that comes slightly early.
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_EQ(pacer.TicksFor(Seconds(1.0 / 60 + (frame % 2 ? 0.001 : -0.001))), 1) << "a jittery 60 Hz monitor";

    // A frame here is worth 60/144, or about 0.42 of a tick. The remainders must carry over for
    // one second of such frames to add up to exactly 60.
    int ticks = 0;
    for (int frame = 0; frame < 144; ++frame)
        ticks += pacer.TicksFor(Seconds(1.0 / 144));
    EXPECT_EQ(ticks, 60);

    // An hour is worth 216,000 ticks, but the frame gets the maximum. The zero on the next call
    // shows that the rest is dropped and not carried over.
    EXPECT_EQ(pacer.TicksFor(Seconds(3600)), TickPacer::MaxTicksPerFrame);
    EXPECT_EQ(pacer.TicksFor(Seconds(0)), 0);
}

} // namespace
} // namespace Orbek
