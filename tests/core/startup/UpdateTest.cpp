#include "core/assets/LoadCaches.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "data/managers/DataUnit.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Version.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"
#include "framework/releases/VersionInfo.h"
#include "framework/releases/VersionList.h"
#include "framework/updates/ResourceUpdateEvents.h"
#include "support/BattleTest.h"
#include "support/ChildProcess.h"
#include "support/LoopbackServer.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <bit>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>

namespace Orbek {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto UnitTable = "Assets/GameMain/DataTables/Unit.bytes";
constexpr auto Dictionary = "Assets/GameMain/Localization/English/Dictionaries/Default.json";
constexpr auto BuildInfoFile = "Assets/GameMain/Configs/BuildInfo.txt";
constexpr auto Notice = "Assets/GameMain/Configs/Notice.txt";
constexpr auto Terms = "Assets/GameMain/Pages/terms.html";
constexpr auto Launcher = "Assets/GameMain/Scenes/Launcher.scene";
constexpr auto DeploymentFile = "Assets/GameMain/Configs/Deployment.json";
constexpr auto LoadingScreen = "Assets/GameMain/UI/UIForms/UIUpdateResourceForm.prefab";
constexpr auto TermsForm = "Assets/GameMain/UI/UIForms/UIAgreementForm.prefab";

std::string Shipped(const char* asset) {
    return Files::Read(Files::ExecutableDirectory() / asset).value();
}

/// The shipped table with another `BasePower` in its first row, the warrior's.
std::string UnitTableWithPower(float power) {
    std::string table = Shipped(UnitTable);
    const std::string_view row = BinaryReader(table).ReadCountedBytes();
    BinaryReader fields(row);
    fields.Read7BitEncodedInt32();
    for (int text = 0; text < 4; ++text)
        fields.ReadCountedBytes();
    fields.ReadSingle();
    const auto offset = row.data() + row.size() - fields.Remaining() - table.data();
    std::ranges::copy(std::bit_cast<std::array<char, 4>>(power), table.begin() + offset);
    return table;
}

/// A game in the updatable mode, and a web server with what the bake has published.
class UpdateTest : public BattleTest {
protected:
    using Fault = std::function<void(httplib::Response&)>;

    /// A release with a new warrior and a new text. Gives the server's name for its table.
    std::string Publish(int version, float warriorPower) {
        const std::string table = UnitTableWithPower(warriorPower);
        baked.Write(BuildInfoFile, Shipped(BuildInfoFile));
        baked.Write(UnitTable, table);
        baked.Write(Dictionary, boost::replace_all_copy(Shipped(Dictionary), "The update failed.",
                                                        fmt::format("Release {} failed.", version)));
        ChildProcess bake({ChildProcess::Built("orbek-bake"), "--publish", baked.Path(), site / "Android",
                           std::to_string(version), server.Url("/Android")});
        EXPECT_EQ(bake.Finish(), 0) << bake.Errors();
        return Pack(table).file.ZipName();
    }
    /// A release that lists whatever it is given, as a server that the bake did not fill might.
    VersionList PublishAsIs(int version, const std::map<std::string, std::string>& files) {
        VersionList list{version, {}};
        for (const auto& [name, bytes] : files) {
            const auto [file, zip] = Pack(bytes);
            site.Write("Android/" + file.ZipName(), zip);
            list.resources.push_back({name, "", {"0"}, file});
        }
        const auto [listFile, listZip] = Pack(list.ToText());
        site.Write("Android/" + listFile.ZipName(), listZip);
        const VersionInfo info{.LatestGameVersion = "9.9.9",
                               .InternalResourceVersion = version,
                               .UpdatePrefixUri = server.Url("/Android"),
                               .VersionListLength = listFile.length,
                               .VersionListHashCode = listFile.hashCode,
                               .VersionListZipLength = listFile.zipLength,
                               .VersionListZipHashCode = listFile.zipHashCode};
        site.Write("Android/version.json", nlohmann::json(info).dump());
        return list;
    }

    /// From now on the answer for that file passes through `newFault`.
    void Break(std::string file, Fault newFault) {
        const std::lock_guard lock(mutex);
        brokenFile = std::move(file);
        fault = std::move(newFault);
    }
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

    static std::string Config(const std::string& host) {
        return R"({"resourceMode": "updatable", "CheckVersionUrl": ")" + host + R"(/{0}/version.json"})";
    }
    bool Until(const std::function<bool()>& done, int seconds = 30) {
        return TickUntil([&] { game->Tick(); }, done, seconds);
    }
    /// Runs until the update is over, and says whether it went well.
    bool Finish() {
        Until([] { return Procedure() == "ProcedurePreload" || IsShown("UIUpdateResourceForm/update_failure"); });
        return Procedure() == "ProcedurePreload";
    }
    bool Update() {
        Launch({.config = Config(server.Url())});
        return Finish();
    }

    static std::string Procedure() { return GameEntry::Procedure().CurrentProcedureName(); }
    static float Progress() {
        return UIUpdateResourceForm::Find()->GetNode().GetComponentInChildren<Slider>()->Value();
    }
    /// Whether both the files in effect and the texts are that release's.
    static bool IsInEffect(int version, float warriorPower) {
        const std::string text = GameEntry::Localization().GetString("UIUpdateResourceForm_update_failure_text");
        return Assets::ReadBytes(UnitTable) == UnitTableWithPower(warriorPower) &&
               text.starts_with(fmt::format("Release {} ", version));
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const auto bytes = Files::Read(site / request.path.substr(1));
        response.status = bytes ? 200 : 404;
        response.body = bytes.value_or("");
        std::unique_lock lock(mutex);
        requests.push_back(request.path);
        const Fault spoil = request.path.ends_with(brokenFile) ? fault : nullptr;
        lock.unlock();
        if (spoil)
            spoil(response);
    }

    /// Sends half of the body, runs `between`, and sends the rest if that says so.
    static Fault InTwoHalves(std::function<bool()> between) {
        return [between](httplib::Response& response) {
            const std::string body = std::exchange(response.body, {});
            response.set_content_provider(
                body.size(), "application/zlib", [=](size_t, size_t, httplib::DataSink& sink) {
                    const std::size_t half = body.size() / 2;
                    return sink.write(body.data(), half) && between() && sink.write(&body[half], body.size() - half);
                });
        };
    }
    /// Two bytes a second, until the body is through or the game hangs up.
    static void Trickle(httplib::Response& response) {
        const std::string body = std::exchange(response.body, {});
        response.set_content_provider(
            body.size(), "application/json", [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return sink.write(&body[offset], std::min<std::size_t>(2, body.size() - offset));
            });
    }
    /// Holds the second half back until `gate` is set or goes.
    static Fault HeldBackBy(std::promise<void>& gate) {
        return InTwoHalves([opened = gate.get_future().share()] {
            opened.wait();
            return true;
        });
    }

    TempDirectory baked;
    TempDirectory site;
    std::mutex mutex;
    std::string brokenFile;
    Fault fault;
    std::vector<std::string> requests;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get(".*", [this](const auto& request, auto& response) { Serve(request, response); });
    }};
};

TEST_F(UpdateTest, AGameOneVersionBehindFetchesWhatChangedShowsProgressAndPlaysWithIt) {
    fs::copy(Files::ExecutableDirectory() / "Assets", baked / "Assets", fs::copy_options::recursive);
    std::promise<void> gate;
    Break(Publish(2, 77), HeldBackBy(gate));

    Launch({.config = Config(server.Url())});
    ASSERT_TRUE(Until([&] { return log.Contains("Default.json' success.") && Progress() > 0.5f; }));
    EXPECT_LT(Progress(), 1);
    EXPECT_EQ(Assets::ReadBytes(Dictionary), Shipped(Dictionary)) << "half an update took effect";
    gate.set_value();
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(2, 77));
    EXPECT_EQ(TakeRequests().size(), 4u) << "the version, its list and the two changed files";
    EXPECT_TRUE(log.Contains("Check resources complete, '2' resources need to update,  unzip length is '"));
    EXPECT_TRUE(log.Contains("Update resources complete with no errors."));

    WaitForMainScreen();
    EXPECT_FALSE(IsShown("UIUpdateResourceForm"));
    EXPECT_EQ(GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(1)->BasePower, 77);
    StartRun();
    EXPECT_TRUE(game->WaitUntil([] { return Battle().levelInitData.Level() > 1; }, 20));

    ASSERT_TRUE(Update());
    EXPECT_TRUE(IsInEffect(2, 77));
    EXPECT_THAT(TakeRequests(), ElementsAre("/Android/version.json"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(UpdateTest, EveryFailureIsLoggedAndShownLeavesTheInstalledReleaseWholeAndALaterStartFinishes) {
    const auto answer = [](std::string body) { return [=](httplib::Response& response) { response.body = body; }; };
    const Fault notFound = [](httplib::Response& response) { response.status = 404; };
    const Fault flipped = [](httplib::Response& response) { response.body[9] ^= 1; };
    const Fault tooLong = [](httplib::Response& response) { response.body += "more"; };
    const struct {
        /// Empty for the release's table.
        std::string file;
        Fault fault;
        const char* procedure;
        const char* line;
    } cases[] = {
        {"version.json", notFound, "ProcedureCheckVersion",
         "Check version failure, error message is 'HTTP status 404'."},
        {"version.json", answer("{\"Internal"), "ProcedureCheckVersion", "Parse VersionInfo failure."},
        {"version.json", answer(R"({"UpdatePrefixUri": "file:\\\\\\etc", "VersionListZipLength": 9})"),
         "ProcedureUpdateVersion", "Update version list from 'file:///etc/"},
        {".z", flipped, "ProcedureUpdateVersion", "failure, error message is 'The download has the wrong hash'."},
        {"", notFound, "ProcedureUpdateResources", "with error message 'HTTP status 404', retry count '3'."},
        {"", InTwoHalves([] { return false; }), "ProcedureUpdateResources", "Unit.bytes' failure from 'http://"},
        {"", flipped, "ProcedureUpdateResources", "'The download has the wrong hash', retry count '3'."},
        {"", tooLong, "ProcedureUpdateResources", "Update resources complete with errors."},
    };
    int installed = 1;
    Publish(installed, 1001);
    ASSERT_TRUE(Update());
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.line);
        const int next = installed + 1;
        const std::string table = Publish(next, static_cast<float>(1000 + next));
        Break(failure.file.empty() ? table : failure.file, failure.fault);
        log.lines.clear();
        EXPECT_FALSE(Update());
        Wait(1);
        EXPECT_EQ(Procedure(), failure.procedure);
        EXPECT_TRUE(log.Contains(failure.line));
        EXPECT_TRUE(IsInEffect(installed, static_cast<float>(1000 + installed)));

        log.errors.clear();
        Break("", nullptr);
        ASSERT_TRUE(Update());
        ASSERT_TRUE(IsInEffect(next, static_cast<float>(1000 + next)));
        installed = next;
    }
    ASSERT_TRUE(Update());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "resources/files"), {}), 2) << "old files pile up";

    Launch({.config = Config("http://127.0.0.1:1")});
    EXPECT_FALSE(Finish());
    EXPECT_THAT(log.warnings.back(), HasSubstr("Check version failure, error message is 'Couldn't connect"));
    EXPECT_TRUE(IsInEffect(installed, static_cast<float>(1000 + installed)));
}

using Lines = testing::Matcher<const std::vector<std::string>&>;

class SlowServerTest;

struct SlowServer {
    const char* slow;
    /// Publishes, slows the server down and tells which warnings follow.
    Lines (SlowServerTest::*slowDown)();
    const char* procedure;
    int seconds;
    Lines errors;
};

void PrintTo(const SlowServer& server, std::ostream* out) {
    *out << server.slow;
}

/// A server that sends two bytes a second.
class SlowServerTest : public UpdateTest, public testing::WithParamInterface<SlowServer> {
public:
    Lines SlowVersion() {
        site.Write("Android/version.json", nlohmann::json(VersionInfo{}).dump());
        Break("version.json", Trickle);
        return ElementsAre("Check version failure, error message is 'Timeout was reached'.");
    }
    Lines SlowList() {
        const VersionList release = PublishAsIs(1, {{Notice, "news"}, {Dictionary, Shipped(Dictionary)}});
        const std::string list = Pack(release.ToText()).file.ZipName();
        Break(list, Trickle);
        return ElementsAre(AllOf(HasSubstr("' failure, error message is 'Timeout was reached'."), HasSubstr(list)));
    }
    /// More files than are fetched at once, each of them slow on every try.
    Lines SlowResources() {
        std::map<std::string, std::string> files;
        std::minstd_rand noise;
        for (int file = 1; file <= 6; ++file) {
            // Noise, so that even packed each file takes minutes at that speed.
            std::string news(2000, ' ');
            std::ranges::generate(news, [&] { return static_cast<char>('a' + noise() % 26); });
            files.emplace(fmt::format("Assets/GameMain/Configs/Notice{}.txt", file), news);
        }
        PublishAsIs(1, files);
        Break(".z", [listSent = std::make_shared<std::atomic<bool>>()](httplib::Response& response) {
            if (listSent->exchange(true))
                Trickle(response);
        });
        return testing::IsEmpty();
    }
};

const SlowServer SlowServers[] = {
    {"Version", &SlowServerTest::SlowVersion, "ProcedureCheckVersion", 60, testing::IsEmpty()},
    {"List", &SlowServerTest::SlowList, "ProcedureUpdateVersion", 60, testing::IsEmpty()},
    {"Resources", &SlowServerTest::SlowResources, "ProcedureUpdateResources", 75,
     AllOf(Contains(HasSubstr("with error message 'The server is too slow'")).Times(6),
           Contains("Update resources complete with errors."))},
};

INSTANTIATE_TEST_SUITE_P(, SlowServerTest, testing::ValuesIn(SlowServers),
                         [](const auto& info) { return std::string(info.param.slow); });

TEST_P(SlowServerTest, IsGivenUpInTime) {
    const SlowServer& slow = GetParam();
    const Lines warnings = (this->*slow.slowDown)();
    Launch({.config = Config(server.Url())});
    EXPECT_TRUE(Until([] { return IsShown("UIUpdateResourceForm/update_failure"); }, slow.seconds));
    EXPECT_EQ(Procedure(), slow.procedure);
    EXPECT_THAT(log.warnings, warnings);
    EXPECT_THAT(std::exchange(log.errors, {}), slow.errors);
}

TEST_F(UpdateTest, AResourceThatTricklesInIsGivenUpAndFetchedAgain) {
    std::string news;
    for (int line = 1; line <= 100; ++line)
        news += fmt::format("{0} x {0} = {1}\n", line, line * line);
    PublishAsIs(1, {{Notice, news}});
    // Only the first try trickles.
    Break(Pack(news).file.ZipName(), [slowed = std::make_shared<std::atomic<bool>>()](httplib::Response& response) {
        if (!slowed->exchange(true))
            Trickle(response);
    });
    Launch({.config = Config(server.Url())});
    ASSERT_TRUE(Until([] { return Procedure() == "ProcedurePreload"; }, 60));
    EXPECT_TRUE(log.Contains("with error message 'Timeout was reached', retry count '0'."));
    EXPECT_EQ(Assets::ReadBytes(Notice), news);
}

TEST_F(UpdateTest, AReleaseCanNotReplaceWhatStartsTheGameNorCouldAnOlderProgramInstallIt) {
    TempDirectory shipped;
    fs::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets", fs::copy_options::recursive);
    auto build = nlohmann::json::parse(Shipped(BuildInfoFile));
    build["CheckVersionUrl"] = server.Url("/{0}/version.json");
    shipped.Write(BuildInfoFile, build.dump());
    build["CheckVersionUrl"] = server.Url("/elsewhere/{0}/version.json");
    build["InternalGameVersion"] = 99;
    const std::map<std::string, std::string> files = {{BuildInfoFile, build.dump()},
                                                      {DeploymentFile, R"({"resourceMode": "package"})"},
                                                      {Terms, "<p>Other terms</p>"},
                                                      {Launcher, "{broken"},
                                                      {LoadingScreen, "{broken"},
                                                      {TermsForm, "{broken"},
                                                      {Notice, "news"}};
    const VersionList release = PublishAsIs(1, files);
    const GameSetup setup{.config = R"({"resourceMode": "updatable"})", .assetRoot = shipped.Path(), .agreed = false};

    Launch(setup);
    ASSERT_TRUE(Finish());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(BuildInfoFile), HasSubstr(DeploymentFile), HasSubstr(Terms),
                                          HasSubstr(Launcher), HasSubstr(TermsForm), HasSubstr(LoadingScreen)));
    EXPECT_EQ(Assets::ReadBytes(Notice), "news");

    const auto expectTheShippedStart = [&] {
        TakeRequests();
        log.lines.clear();
        Launch(setup);
        ASSERT_TRUE(Finish());
        EXPECT_TRUE(IsShown("UIUpdateResourceForm/progress"));
        EXPECT_THAT(TakeRequests(), ElementsAre("/Android/version.json"));
        EXPECT_TRUE(log.Contains(fmt::format("local game version is '{0} (1)'.", ApplicationVersion())));
        ASSERT_TRUE(game->WaitUntil([] { return IsShown("UIAgreementForm/TermsService"); }));
        Wait(0.5);
        Tap("UIAgreementForm/TermsService");
        EXPECT_TRUE(log.Contains(fmt::format("Open page 'file://{0}'.", (shipped / Terms).string())));
        Tap("UIAgreementForm/Accept");
        WaitForMainScreen();
        EXPECT_EQ(Assets::ReadBytes(Notice), "news");
    };
    expectTheShippedStart();

    // As a program that heeded every entry would have left it.
    game.reset();
    for (const ResourceInfo& resource : release.resources)
        folder.Write("resources/files/" + resource.file.PlainName(), files.at(resource.name));
    folder.Write("resources/latest.json", release.ToText());
    folder.Write(fmt::format("resources/installed-{0}.json", ApplicationVersion()), release.ToText());
    expectTheShippedStart();
}

// A release whose form is 60 MB of "[" is a small download with the right hashes; parsed whole, it takes gigabytes.
TEST_F(UpdateTest, AReleasedFormNestedWithoutEndGivesWayToTheShippedOneInLittleMemory) {
    PublishAsIs(1, {{"Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab", std::string(60 << 20, '[')}});
    folder.Write("config.json", Config(server.Url()));
    folder.Write("settings.json", R"({"Agreement": true})");
    ChildProcess child(ChildProcess::InLittleMemory(
        {ChildProcess::Built("orbek-playtest"), "--data-dir", folder.Path(), "--config", folder / "config.json"}));
    const auto lastState = [&] {
        std::istringstream lines(child.Output());
        nlohmann::json state;
        for (std::string line; std::getline(lines, line);)
            if (auto answer = nlohmann::json::parse(line, nullptr, false); answer.contains("procedure"))
                state = std::move(answer);
        return state;
    };
    ASSERT_TRUE(
        Eventually([&] { return child.Send("wait 1\nstate\n") && lastState()["procedure"] == "ProcedureLevel"; },
                   std::chrono::seconds(30)))
        << child.Errors();
    child.Send("wait 3\nstate\n");
    EXPECT_EQ(child.Finish(), 0);
    EXPECT_THAT(lastState()["forms"].get<std::vector<int>>(), testing::IsSupersetOf({102, 104}));
    EXPECT_THAT(child.Errors(),
                HasSubstr("Asset 'Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab' of the update can not be "
                          "used; the shipped one takes its place: "
                          "'Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab' is longer than"));
}

TEST_F(UpdateTest, ADictionaryOfAReleaseThatCanNotBeReadGivesWayToTheShippedOne) {
    const auto shippedText = [] {
        return GameEntry::Localization()
            .GetString("UIUpdateResourceForm_update_failure_text")
            .starts_with("The update failed.");
    };
    int version = 0;
    for (const char* broken : {"", "{broken"}) {
        SCOPED_TRACE(broken);
        PublishAsIs(++version, {{Dictionary, broken}, {Notice, "news"}});
        ASSERT_TRUE(Update());
        EXPECT_EQ(Assets::ReadBytes(Notice), "news");
        EXPECT_TRUE(shippedText());

        Launch({.config = Config("http://127.0.0.1:1")});
        EXPECT_FALSE(Finish());
        EXPECT_TRUE(IsShown("UIUpdateResourceForm/update_failure"));
        EXPECT_TRUE(shippedText());
    }
}

TEST_F(UpdateTest, AKillInTheMiddleLeavesTheOldReleaseAndTheNextStartFetchesOnlyTheRest) {
    Publish(1, 55);
    ASSERT_TRUE(Update());
    game.reset();
    const std::string table = Publish(2, 66);
    std::promise<void> gate;
    Break(table, HeldBackBy(gate));

    ChildProcess child(
        {ChildProcess::Built("orbek-playtest"), "--data-dir", folder.Path(), "--config", folder / "config.json"});
    const fs::path dictionary = folder / "resources/files" / Pack(*Files::Read(baked / Dictionary)).file.PlainName();
    ASSERT_TRUE(Eventually([&] { return child.Send("wait 0.1\n") && fs::exists(dictionary); }));
    EXPECT_EQ(child.Stop(SIGKILL), -SIGKILL);
    gate.set_value();
    TakeRequests();

    Launch({.config = Config(server.Url())});
    game->Tick();
    EXPECT_TRUE(IsInEffect(1, 55));
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(2, 66));
    EXPECT_THAT(TakeRequests(), ElementsAre("/Android/version.json", "/Android/" + table));
}

TEST_F(UpdateTest, ADownloadThatFailsTwiceIsRetriedWithoutAlarmAndADamagedOneIsFetchedAgain) {
    std::atomic<int> attempts = 0;
    Break(Publish(1, 55), [&](httplib::Response& response) { response.status = ++attempts <= 2 ? 503 : 200; });
    ASSERT_TRUE(Update());
    EXPECT_TRUE(log.Contains("with error message 'HTTP status 503', retry count '1'."));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_FALSE(IsShown("UIUpdateResourceForm/failure"));

    folder.Write(Assets::Locate(UnitTable), "rotten");
    Launch({.config = Config(server.Url())});
    EXPECT_EQ(Assets::ReadBytes(Dictionary), Shipped(Dictionary)) << "part of a damaged release is in effect";
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(1, 55));
}

TEST_F(UpdateTest, ProgressForgetsARetriedDownloadAndRestartsOneThatStartsTwice) {
    std::promise<void> gate;
    Break(Publish(1, 55), HeldBackBy(gate));
    Launch({.config = Config(server.Url())});
    ASSERT_TRUE(Until([&] { return log.Contains("Default.json' success.") && Progress() > 0.5f; }));
    const auto progressAfter = [&]<class Args>(const Args& event) {
        GameEntry::Event().Fire(this, event);
        game->Tick();
        return Progress();
    };
    progressAfter(ResourceUpdateFailureEventArgs::Create(UnitTable, "", 0, 3, ""));
    EXPECT_EQ(progressAfter(ResourceUpdateFailureEventArgs::Create(Dictionary, "", 0, 3, "")), 0);
    progressAfter(ResourceUpdateStartEventArgs::Create("a", 200));
    EXPECT_EQ(progressAfter(ResourceUpdateChangedEventArgs::Create("a", 50)), 0.25f);
    EXPECT_EQ(progressAfter(ResourceUpdateStartEventArgs::Create("a", 200)), 0);
    EXPECT_TRUE(log.Contains("Update resource 'a' is invalid."));
}

TEST_F(UpdateTest, AGroupThatCannotBeCompletedKeepsItsFilesWhileAnotherTakesEffect) {
    Publish(1, 55);
    ASSERT_TRUE(Update());
    game.reset();
    const std::string table = Publish(2, 66);
    VersionList next = VersionList::Parse(*Files::Read(folder / "resources/latest.json"));
    next.version = 2;
    std::ranges::find(next.resources, UnitTable, &ResourceInfo::name)->file = Pack(UnitTableWithPower(66)).file;
    const PackedFile notice = Pack("news").file;
    next.resources.push_back({Notice, "", {"extras"}, notice});
    // The complete group shares the texts, in both releases, with the one that waits for its table.
    const std::string installedList = fmt::format("resources/installed-{0}.json", ApplicationVersion());
    VersionList installed = VersionList::Parse(*Files::Read(folder / installedList));
    for (VersionList* list : {&installed, &next})
        std::ranges::find(list->resources, Dictionary, &ResourceInfo::name)->groups.push_back("extras");
    folder.Write(installedList, installed.ToText());
    const std::string texts = boost::replace_all_copy(Shipped(Dictionary), "The update failed.", "Release 2 failed.");
    ResourceInfo& dictionary = *std::ranges::find(next.resources, Dictionary, &ResourceInfo::name);
    dictionary.file = Pack(texts).file;
    folder.Write("resources/latest.json", next.ToText());
    folder.Write("resources/files/" + notice.PlainName(), "news");
    folder.Write("resources/files/" + dictionary.file.PlainName(), texts);

    Break(table, [](httplib::Response& response) { response.status = 404; });
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(Update());
        EXPECT_TRUE(IsInEffect(1, 55));
        EXPECT_EQ(Assets::ReadBytes(Notice), "news");
    }
    log.errors.clear();
    Break("", nullptr);
    ASSERT_TRUE(Update());
    EXPECT_TRUE(IsInEffect(2, 66));
}

TEST_F(UpdateTest, EachLanguageGetsItsOwnVariantOfAResource) {
    baked.Write(Notice, "plain");
    baked.Write("Assets/GameMain/Configs/Notice@zh-cn.txt", "chinese");
    Publish(1, 55);
    for (const bool chinese : {false, true, false}) {
        Launch({.config = Config(server.Url()), .chinese = chinese});
        ASSERT_TRUE(Finish());
        EXPECT_EQ(Assets::ReadBytes(Notice), chinese ? "chinese" : "plain");
    }
}

TEST_F(UpdateTest, AnAtlasLoadedBeforeTheUpdateKeepsItsOwnPicture) {
    baked.Write("Assets/GameMain/Res/Atlas/Icons.spriteatlas", R"({"scale": 1, "pages": [], "sprites": {}})");
    const auto index = nlohmann::json::parse(Shipped("Assets/GameMain/Res/Atlas/Icons.spriteatlas"));
    baked.Write("Assets/GameMain/Res/Atlas/" + index["pages"][0]["file"].get<std::string>(), "another picture");
    Publish(1, 55);
    Launch({.config = Config(server.Url())});
    const Sprite* coin = Sprite::Resolve("Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi");
    ASSERT_TRUE(Finish());
    EXPECT_NO_THROW(coin->texture->GetPixel(0, 0));
    EXPECT_EQ(Sprite::Resolve("Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi"), nullptr);
    log.errors.clear();
}

TEST_F(UpdateTest, WithoutTheStartupGroupOrBuildInfoTheStartWaits) {
    folder.Write("resources/latest.json", VersionList{7, {}}.ToText());
    site.Write("Android/version.json", R"({"InternalResourceVersion": 7})");
    EXPECT_FALSE(Update());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("has no resource group '0',"));

    Launch({.config = Config(server.Url())});
    Assets::Get().SetOverlay([](std::string_view asset) {
        return asset == BuildInfoFile ? std::optional<fs::path>("missing") : std::nullopt;
    });
    EXPECT_FALSE(Finish());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Can not check the version without build info."));
}

struct DamagedFile {
    const char* name;
    /// Below "Assets/GameMain/".
    const char* asset;
    std::function<std::string(const std::string& shipped)> damage;
    /// A sprite that must still show the shipped picture; none for a font.
    const char* sprite = nullptr;

    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

std::string Blank1x1Png() {
    TempDirectory folder;
    Bitmap(1, 1).SavePng(folder / "blank.png");
    return Files::Read(folder / "blank.png").value();
}

/// A PNG that claims to be `side` pixels square.
std::string PngOfSide(const std::string& png, std::uint32_t side) {
    std::string claimed = png;
    for (const std::size_t field : {16, 20})
        for (std::size_t byte = 0; byte < 4; ++byte)
            claimed[field + byte] = static_cast<char>(side >> (24 - 8 * byte));
    return claimed;
}

/// The index with its first page, or the sprite of that name, changed by `edit`.
auto WithEdited(const char* part, std::function<void(nlohmann::json&)> edit) {
    return [part, edit](const std::string& shipped) {
        auto index = nlohmann::json::parse(shipped);
        edit(std::string_view(part) == "page" ? index["pages"][0] : index["sprites"][part]);
        return index.dump();
    };
}

auto WithField(const char* key, nlohmann::json value) {
    return [key, value](const std::string& shipped) {
        auto descriptor = nlohmann::json::parse(shipped);
        descriptor[key] = value;
        return descriptor.dump();
    };
}

class DamagedReleaseTest : public UpdateTest, public testing::WithParamInterface<DamagedFile> {
protected:
    /// The shipped picture at the sprite's centre.
    static void ExpectTheShippedPicture(const std::string& reference) {
        const Sprite* sprite = Sprite::Resolve(reference);
        ASSERT_NE(sprite, nullptr) << reference;
        const Texture& page = *sprite->texture;
        const std::string atlas = reference.substr(0, reference.find('#'));
        const auto index = nlohmann::json::parse(Shipped(atlas.c_str()));
        const std::string pageFile = "Assets/GameMain/Res/Atlas/" + index["pages"][0]["file"].get<std::string>();
        const std::optional<Bitmap> shipped = Bitmap::DecodePng(Shipped(pageFile.c_str()));
        ASSERT_TRUE(shipped);
        ASSERT_EQ(glm::ivec2(page.Width(), page.Height()), glm::ivec2(shipped->width, shipped->height));
        const int x = static_cast<int>((sprite->uv.left + sprite->uv.right) / 2 * static_cast<float>(page.Width()));
        const int y = static_cast<int>((sprite->uv.top + sprite->uv.bottom) / 2 * static_cast<float>(page.Height()));
        EXPECT_EQ(page.GetPixel(x, page.Height() - 1 - y), shipped->At(x, y)) << reference;
    }
};

// An update can not take away what the game shipped with: the one before its check fetches a fix.
TEST_P(DamagedReleaseTest, IsLoggedOnceAndTheShippedCopyIsDrawnInItsPlace) {
    const DamagedFile& damaged = GetParam();
    const std::string asset = std::string("Assets/GameMain/") + damaged.asset;
    baked.Write(asset, damaged.damage(Shipped(asset.c_str())));
    Publish(1, 55);
    ASSERT_TRUE(Update());
    game.reset();
    log.lines.clear();
    log.warnings.clear();

    Launch({.config = Config(server.Url()), .audioOutput = AudioOutput::Loopback});
    game->Wait(0.2);
    game->Shot(folder / "loading.png");
    ASSERT_TRUE(Finish());
    WaitForMainScreen();
    game->Shot(folder / "main.png");
    ExpectEveryTextFits();
    Tap("UIBattlePrepareForm/battle_btn");
    Wait(1);
    game->Shot(folder / "battle.png");
    if (damaged.sprite)
        ExpectTheShippedPicture(damaged.sprite);
    const std::string file = std::filesystem::path(asset).filename().string();
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(file)));
}

INSTANTIATE_TEST_SUITE_P(
    Release, DamagedReleaseTest,
    testing::Values(
        DamagedFile{"EmptyPage", "Res/Atlas/Widgets-0.png", [](const std::string&) { return ""; },
                    "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down"},
        DamagedFile{"TinyPage", "Res/Atlas/Fighters-0.png", [](const std::string&) { return Blank1x1Png(); },
                    "Assets/GameMain/Res/Atlas/Fighters.spriteatlas#archer_bow"},
        DamagedFile{"HugePage", "Res/Atlas/Loading-0.png",
                    [](const std::string&) { return PngOfSide(Blank1x1Png(), 100000); },
                    "Assets/GameMain/Res/Atlas/Loading.spriteatlas#logo"},
        DamagedFile{"HugeIndex", "Res/Atlas/Widgets.spriteatlas",
                    WithEdited("page",
                               [](nlohmann::json& page) {
                                   page["size"] = {100000, 100000};
                               }),
                    "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down"},
        DamagedFile{"SpriteOffThePage", "Res/Atlas/Widgets.spriteatlas",
                    WithEdited("back",
                               [](nlohmann::json& sprite) {
                                   sprite["rect"] = {1500, 1500, 128, 128};
                               }),
                    "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#back"},
        DamagedFile{"BrokenIndex", "Res/Atlas/Shop.spriteatlas", [](const std::string&) { return "{"; },
                    "Assets/GameMain/Res/Atlas/Shop.spriteatlas#shop_gems"},
        DamagedFile{"EmptyFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf", [](const std::string&) { return ""; }},
        DamagedFile{"RandomFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                    [](const std::string& shipped) {
                        std::string noise(shipped.size(), 0);
                        for (std::size_t byte = 0; byte < noise.size(); ++byte)
                            noise[byte] = static_cast<char>(byte * 2654435761u >> 13);
                        return noise;
                    }},
        DamagedFile{"HalfAFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                    [](const std::string& shipped) { return shipped.substr(0, shipped.size() / 2); }},
        DamagedFile{"FaceMissing", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                    WithField("face", "Missing.otf")},
        DamagedFile{"HugeFont", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset", WithField("scale", 1e9)},
        DamagedFile{"HugeOutline", "Res/Fonts/MontserratAlternates-Black-11 NewOutline.mat",
                    WithField("outlineWidth", 1e9)},
        DamagedFile{"EmptySound", "Sounds/WarDrum.ogg", [](const std::string&) { return ""; }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UpdateTest, WhatTheShippedFilesLackTooIsLeftOutAndTheStartGoesOn) {
    TempDirectory shipped;
    fs::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets", fs::copy_options::recursive);
    const std::map<std::string, std::string> damaged = {{"Assets/GameMain/Res/Atlas/Widgets-0.png", ""},
                                                        {"Assets/GameMain/Res/Atlas/Shop.spriteatlas", "{"},
                                                        {"Assets/GameMain/Res/Fonts/LeagueSpartan-ExtraBold.otf", ""}};
    for (const auto& [asset, bytes] : damaged) {
        fs::remove(shipped / asset);
        baked.Write(asset, bytes);
    }
    Publish(1, 55);
    const GameSetup setup{.config = Config(server.Url()), .assetRoot = shipped.Path()};
    Launch(setup);
    ASSERT_TRUE(Finish());
    game.reset();
    for (std::vector<std::string>* lines : {&log.lines, &log.warnings, &log.errors})
        lines->clear();

    Launch(setup);
    ASSERT_TRUE(Finish());
    WaitForMainScreen();
    game->Shot(folder / "main.png");
    EXPECT_THAT(log.warnings,
                testing::UnorderedElementsAre(HasSubstr("Widgets.spriteatlas"), HasSubstr("Shop.spriteatlas"),
                                              HasSubstr("MontserratAlternates-Black-11 SDF.asset")));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::UnorderedElementsAre(HasSubstr("Widgets-0.png"), HasSubstr("Shop.spriteatlas"),
                                              HasSubstr("LeagueSpartan-ExtraBold.otf")));
    EXPECT_EQ(SpriteLoadManage::Sprite("Shop", "shop_gems"), nullptr);
}

} // namespace
} // namespace Orbek
