/*
 * Runs the game's start through its resource update against a local web server and checks what
 * ends up in effect. A test publishes a release into `site`, may have `Break` spoil the answers
 * for one file, launches the game and ticks it until the update succeeds or shows its failure
 * screen. It then judges by the bytes and texts in effect, the requests the server saw and the
 * lines in the log. Server threads and the test share the fault and the request list, so both are
 * guarded by one mutex. A release has to be published before the launch that should find it, and
 * tests that hand the data folder to a child process end the game first.
 */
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
#include "framework/updates/ResourceUpdater.h"
#include "support/AssetBytes.h"
#include "support/BattleTest.h"
#include "support/ChildProcess.h"
#include "support/EventRecorder.h"
#include "support/LoopbackServer.h"
#include "support/ReleaseSite.h"
#include "support/ShippedSprite.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <bit>
#include <condition_variable>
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

// These strings serve both as paths below the executable's folder, where `Shipped` reads them, and
// as the names of assets in a release. A release's file takes the place of a shipped one by having
// the same name, so the two uses have to agree to the letter.
constexpr auto UnitTable = "Assets/GameMain/DataTables/Unit.bytes";
constexpr auto Dictionary = "Assets/GameMain/Localization/English/Dictionaries/Default.json";
constexpr auto BuildInfoFile = "Assets/GameMain/Configs/BuildInfo.txt";
constexpr auto Notice = "Assets/GameMain/Configs/Notice.txt";
constexpr auto Terms = "Assets/GameMain/Pages/terms.html";
constexpr auto Launcher = "Assets/GameMain/Scenes/Launcher.scene";
constexpr auto DeploymentFile = "Assets/GameMain/Configs/Deployment.json";
constexpr auto LoadingScreen = "Assets/GameMain/UI/UIForms/UIUpdateResourceForm.prefab";
constexpr auto TermsForm = "Assets/GameMain/UI/UIForms/UIAgreementForm.prefab";

// `value()` throws when the file can not be read, so a misspelt or missing asset ends the test at
// that point instead of being compared as empty bytes.
std::string Shipped(const char* asset) {
    return Files::Read(Files::ExecutableDirectory() / asset).value();
}

/// The shipped table with another `BasePower` in its first row, the warrior's.
std::string UnitTableWithPower(float power) {
    // Walks to the field with the table's own encoding instead of using a fixed offset, because
    // the texts before it vary in length. The order of reads below mirrors the row's layout: a
    // packed integer, four counted texts, one float, and then the float that is replaced. A new
    // column ahead of it needs another read here.
    std::string table = Shipped(UnitTable);
    // The row has to be a view into `table`, not a copy, since its address is what yields the
    // offset further down.
    const std::string_view row = BinaryReader(table).ReadCountedBytes();
    BinaryReader fields(row);
    fields.Read7BitEncodedInt32();
    for (int text = 0; text < 4; ++text)
        fields.ReadCountedBytes();
    fields.ReadSingle();
    // The end of the row less what is still unread is the reader's position, counted from the
    // start of the table. With a row of 40 bytes that begins at byte 1 and 17 bytes left to read,
    // the field lies at 1 + 40 - 17 = 24.
    const auto offset = row.data() + row.size() - fields.Remaining() - table.data();
    // Overwrites four bytes in place, so neither the row's length prefix nor the size of the table
    // changes.
    std::ranges::copy(std::bit_cast<std::array<char, 4>>(power), table.begin() + offset);
    return table;
}

/// A game in the updatable mode, and a web server with what the bake has published.
class UpdateTest : public BattleTest {
protected:
    using Fault = std::function<void(httplib::Response&)>;

    /// A release with a new warrior and a new text. Gives the server's name for its table.
    std::string Publish(int version, float warriorPower) {
        // Writes the changed files into `baked`, which is kept between calls: what a test has put
        // there before, or what an earlier release held, is handed to the bake again. A failing
        // bake is reported with its error output but does not stop the caller.
        const std::string table = UnitTableWithPower(warriorPower);
        baked.Write(BuildInfoFile, Shipped(BuildInfoFile));
        baked.Write(UnitTable, table);
        // The version number goes into the text that the failure screen shows, so that
        // `IsInEffect` can tell releases apart by it. For version 2 the text begins with "Release
        // 2 failed.".
        baked.Write(Dictionary, boost::replace_all_copy(Shipped(Dictionary), "The update failed.",
                                                        fmt::format("Release {} failed.", version)));
        ChildProcess bake({ChildProcess::Built("orbek-bake"), "--publish", baked.Path(), site / "Android",
                           std::to_string(version), server.Url("/Android")});
        EXPECT_EQ(bake.Finish(), 0) << bake.Errors();
        // Packing the same bytes again gives the name under which the server has them, as the name
        // follows from the content. Tests pass it to `Break` to spoil just the table.
        return Pack(table).file.ZipName();
    }
    VersionList PublishAsIs(int version, const std::map<std::string, std::string>& files) {
        // The qualification is needed: inside the class the plain name would find this member and
        // not the function of the namespace.
        return Orbek::PublishAsIs(site, server.Url(), version, files);
    }

    /// From now on the answer for that file passes through `newFault`.
    void Break(std::string file, Fault newFault) {
        // Server threads read both fields in `Serve`, so they change together under the lock. One
        // fault is in force at a time, and a new call replaces the one before. A null fault lets
        // the answers through unchanged.
        const std::lock_guard lock(mutex);
        brokenFile = std::move(file);
        fault = std::move(newFault);
    }
    std::vector<std::string> TakeRequests() {
        // Empties the list as it reads it, so a second call reports just the requests made since
        // the first.
        const std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

    static std::string Config(const std::string& host) {
        // The {0} is part of the address and is left for the game to fill in; the requests the
        // tests expect have "Android" in its place. `host` must come without a slash at its end,
        // because the text that follows begins with one.
        return R"({"resourceMode": "updatable", "CheckVersionUrl": ")" + host + R"(/{0}/version.json"})";
    }
    /// The game's clock runs at most ten times as fast as the server's, so that a busy machine's slow answers are not
    /// taken for a server too slow to wait for, which the updater measures on the game's clock.
    bool Until(const std::function<bool()>& done, int seconds = 30) { return UntilAtRealPace(done, seconds, 10); }
    /// Ticks no faster than the game in a window does, times `pace`, so that its clock keeps pace with a server's real
    /// seconds.
    bool UntilAtRealPace(const std::function<bool()>& done, int seconds, double pace = 1) {
        // Each tick's time is reckoned from this one start and not from the tick before, so a slow
        // tick is made up for by the next ones and the pace does not drift. At pace 10 the ticks
        // lie a tenth of `Time::TickSeconds` apart. The first one, with `ticks` at 0, runs at
        // once.
        const auto start = std::chrono::steady_clock::now();
        const std::chrono::duration<double> tick(Time::TickSeconds / pace);
        std::int64_t ticks = 0;
        return TickUntil(
            [&] {
                std::this_thread::sleep_until(
                    start + std::chrono::duration_cast<std::chrono::microseconds>(tick * static_cast<double>(ticks++)));
                game->Tick();
            },
            done, seconds);
    }
    /// Runs until the update is over, and says whether it went well.
    bool Finish() {
        // Waits for either end, so that a failed update is noticed as soon as its screen shows
        // rather than at the time limit. When the time runs out with neither reached, the result
        // is false as well.
        Until([] { return Procedure() == "ProcedurePreload" || IsShown("UIUpdateResourceForm/update_failure"); });
        return Procedure() == "ProcedurePreload";
    }
    /// A start through the update and, when it went well, on to the main screen: a start that ends before it counts
    /// against the release in effect.
    bool Update() {
        // Launches with the address of the test's own server. The main screen is waited for only
        // after success, since a failed update stays on its failure screen.
        Launch({.config = Config(server.Url())});
        if (!Finish())
            return false;
        WaitForMainScreen();
        return true;
    }

    static std::string Procedure() { return GameEntry::Procedure().CurrentProcedureName(); }
    // The form has to be on screen: the result of `Find` is used without a check. Tests therefore
    // first wait for a log line or state of the running update.
    static float Progress() {
        return UIUpdateResourceForm::Find()->GetNode().GetComponentInChildren<Slider>()->Value();
    }
    /// Whether both the files in effect and the texts are that release's.
    static bool IsInEffect(int version, float warriorPower) {
        // Compares the table byte for byte with what `Publish` made for that power, and the text
        // by its start. The space after the number keeps release 1 from matching the text of
        // release 10. A mixture of two releases fails one of the two halves.
        const std::string text = GameEntry::Localization().GetString("UIUpdateResourceForm_update_failure_text");
        return AssetBytes(UnitTable) == UnitTableWithPower(warriorPower) &&
               text.starts_with(fmt::format("Release {} ", version));
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Runs on the server's threads. The leading slash is cut off so that the rest is joined
        // below `site`. A file that is not there gives status 404 with an empty body, and is still
        // counted among the requests.
        const auto bytes = Files::Read(site / request.path.substr(1));
        response.status = bytes ? 200 : 404;
        response.body = bytes.value_or("");
        std::unique_lock lock(mutex);
        requests.push_back(request.path);
        // The file is matched by the end of its path, so "version.json" fits whatever folder it
        // lies in and ".z" fits packed files of a release. The fault is copied here, because
        // `Break` may replace it as soon as the lock is gone.
        const Fault spoil = request.path.ends_with(brokenFile) ? fault : nullptr;
        // The fault runs without the lock, so that one that takes its time holds up neither other
        // requests nor a test that calls `Break` or `TakeRequests`.
        lock.unlock();
        if (spoil)
            spoil(response);
    }

    /// Sends half of the body, runs `between`, and sends the rest if that says so.
    static Fault InTwoHalves(std::function<bool()> between) {
        // Moves the body into a content provider, which the server calls after the handler has
        // returned; hence the captures by value. The full length is announced up front. When
        // `between` gives false the provider fails, and the game is left with half of what it was
        // promised.
        return [between](httplib::Response& response) {
            const std::string body = std::exchange(response.body, {});
            response.set_content_provider(
                body.size(), "application/zlib", [=](size_t, size_t, httplib::DataSink& sink) {
                    // An odd length is split with the longer part last: 9 bytes go out as 4 and 5.
                    // Both parts are written in a single call of the provider, so `between` runs
                    // once for an answer.
                    const std::size_t half = body.size() / 2;
                    return sink.write(body.data(), half) && between() && sink.write(&body[half], body.size() - half);
                });
        };
    }
    /// Two bytes a second, until the body is through or the game hangs up.
    static void Trickle(httplib::Response& response) {
        // The provider is called again with a growing offset until the announced length is
        // reached. A body of 5 bytes goes out as 2, 2 and 1, with a second's sleep before each
        // part. When the game closes the connection, `write` gives false and the sending ends.
        const std::string body = std::exchange(response.body, {});
        response.set_content_provider(
            body.size(), "application/json", [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return sink.write(&body[offset], std::min<std::size_t>(2, body.size() - offset));
            });
    }
    /// Holds the second half back until `gate` is set or goes.
    static Fault HeldBackBy(std::promise<void>& gate) {
        // The shared future makes the lambda copyable, which `std::function` requires and a plain
        // future would not allow. `wait` also returns when the promise is destroyed unset, so a
        // test that ends early does not leave a server thread waiting. A promise gives out its
        // future once, so a gate serves one call of this.
        return InTwoHalves([opened = gate.get_future().share()] {
            opened.wait();
            return true;
        });
    }
    /// For `Break(".z", ...)`: the version list, the first of those files, is sent as it is.
    static Fault AfterTheList(Fault fault) {
        // The flag sits behind a shared pointer because `Serve` copies the fault for every answer,
        // and the copies must agree on whether the list has gone out. It is atomic as answers may
        // run on several threads. `exchange` gives false to the first caller alone, whose answer
        // stays as it is.
        return [listSent = std::make_shared<std::atomic<bool>>(), fault](httplib::Response& response) {
            if (listSent->exchange(true))
                fault(response);
        };
    }

    TempDirectory baked;
    TempDirectory site;
    std::mutex mutex;
    std::string brokenFile;
    Fault fault;
    std::vector<std::string> requests;
    // Declared last on purpose: members are destroyed in reverse order, so the server goes before
    // the folders, the mutex and the request list that its handler uses. For the same reason the
    // handler finds them ready when the server starts.
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get(".*", [this](const auto& request, auto& response) { Serve(request, response); });
    }};
};

TEST_F(UpdateTest, AGameOneVersionBehindFetchesWhatChangedShowsProgressAndPlaysWithIt) {
    // With all shipped assets in the bake, the release differs from the game in just the two files
    // that `Publish` rewrites, which is what the count of four requests relies on.
    fs::copy(Files::ExecutableDirectory() / "Assets", baked / "Assets", fs::copy_options::recursive);
    std::promise<void> gate;
    Break(Publish(2, 77), HeldBackBy(gate));

    Launch({.config = Config(server.Url())});
    // The dictionary is complete and half of the table has come, which puts the progress above one
    // half. The gate holds the rest back, so the game can not run on past this state while the
    // checks below look at it.
    ASSERT_TRUE(Until([&] { return log.Contains("Default.json' success.") && Progress() > 0.5f; }));
    EXPECT_LT(Progress(), 1);
    // The new dictionary is already on disk here, yet the shipped one must still be read: a
    // release takes effect as a whole or not at all.
    EXPECT_EQ(AssetBytes(Dictionary), Shipped(Dictionary)) << "half an update took effect";
    gate.set_value();
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(2, 77));
    EXPECT_EQ(TakeRequests().size(), 4u) << "the version, its list and the two changed files";
    EXPECT_TRUE(log.Contains("Check resources complete, '2' resources need to update,  unzip length is '"));
    EXPECT_TRUE(log.Contains("Update resources complete with no errors."));

    WaitForMainScreen();
    EXPECT_FALSE(IsShown("UIUpdateResourceForm"));
    // The table is read through the game's own data layer as well, to show that it was loaded
    // after the release came into effect and not before.
    EXPECT_EQ(GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(1)->BasePower, 77);
    StartRun();
    EXPECT_TRUE(game->WaitUntil([] { return Battle().levelInitData.Level() > 1; }, 20));

    // A second start has the release already, so the version file is the one thing it asks for.
    // `TakeRequests` above emptied the list, so nothing of the first start is counted here.
    ASSERT_TRUE(Update());
    EXPECT_TRUE(IsInEffect(2, 77));
    EXPECT_THAT(TakeRequests(), ElementsAre("/Android/version.json"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(UpdateTest, EveryFailureIsLoggedAndShownLeavesTheInstalledReleaseWholeAndALaterStartFinishes) {
    const auto answer = [](std::string body) { return [=](httplib::Response& response) { response.body = body; }; };
    const Fault notFound = [](httplib::Response& response) { response.status = 404; };
    // Flips one bit and keeps the length, so the damage shows in the hash and not in a count of
    // bytes. The body needs at least 10 bytes for this.
    const Fault flipped = [](httplib::Response& response) { response.body[9] ^= 1; };
    const Fault tooLong = [](httplib::Response& response) { response.body += "more"; };
    // The rows follow the update through its stages: the version file, the list, then a resource.
    // `procedure` is the stage in which the start has to stop, and `line` a part of what it logs
    // there. In the third row the JSON escapes leave three backslashes, which the expected line
    // shows as slashes.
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
    // Counts the release that the game has in effect. The warrior's power is 1000 plus the
    // version, so each release has a table of its own: 1001 at first, then 1002 for the first
    // failure, and so on.
    int installed = 1;
    Publish(installed, 1001);
    ASSERT_TRUE(Update());
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.line);
        const int next = installed + 1;
        // The new release is published before the fault is set, because the name of its table,
        // which some rows spoil, is known only then.
        const std::string table = Publish(next, static_cast<float>(1000 + next));
        Break(failure.file.empty() ? table : failure.file, failure.fault);
        // The log is emptied so that the line looked for below can come only from this round's
        // failure.
        log.lines.clear();
        log.warnings.clear();
        EXPECT_FALSE(Update());
        // A second more shows that the start stays in the stage where it failed and does not move
        // on by itself.
        Wait(1);
        EXPECT_EQ(Procedure(), failure.procedure);
        // Some failures are logged as warnings and some as errors; joined in one list, a row need
        // not say which.
        std::vector<std::string> alarms = log.warnings;
        alarms.insert(alarms.end(), log.errors.begin(), log.errors.end());
        EXPECT_THAT(alarms, Contains(HasSubstr(failure.line)));
        EXPECT_TRUE(IsInEffect(installed, static_cast<float>(1000 + installed)));

        log.errors.clear();
        // With the fault lifted the same release has to install on the next start, in spite of
        // whatever the failed try has left on disk. It then becomes the installed one that the
        // next round must not lose.
        Break("", nullptr);
        ASSERT_TRUE(Update());
        ASSERT_TRUE(IsInEffect(next, static_cast<float>(1000 + next)));
        installed = next;
    }
    ASSERT_TRUE(Update());
    // Every release here changes the same two files, so two are left when those of the earlier
    // releases have been cleared away. After eight rounds that kept them all there would be far
    // more.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "resources/files"), {}), 2) << "old files pile up";

    // Nothing listens at this address. The connection is refused, the failure shows, and the last
    // installed release is still the one in effect.
    Launch({.config = Config("http://127.0.0.1:1")});
    EXPECT_FALSE(Finish());
    EXPECT_THAT(log.warnings.back(), HasSubstr("Check version failure, error message is 'Couldn't connect"));
    EXPECT_TRUE(IsInEffect(installed, static_cast<float>(1000 + installed)));
}

using Lines = testing::Matcher<const std::vector<std::string>&>;

// Declared ahead because `SlowServer` holds a pointer to one of its methods, while the class in
// turn takes `SlowServer` as its parameter type.
class SlowServerTest;

// One stage of the update that the server stalls. `slowDown` prepares the server and returns the
// matcher for the warnings, since a warning can hold a name known only after publishing.
// `procedure` is the stage that must be reached and not left, `seconds` the limit for giving up,
// and `errors` the matcher for logged errors.
struct SlowServer {
    const char* slow;
    /// Publishes, slows the server down and tells which warnings follow.
    Lines (SlowServerTest::*slowDown)();
    const char* procedure;
    int seconds;
    Lines errors;
};

// Found by GoogleTest when it prints a parameter; without it a failure would list the bytes of the
// struct.
void PrintTo(const SlowServer& server, std::ostream* out) {
    *out << server.slow;
}

/// A server that sends two bytes a second.
class SlowServerTest : public UpdateTest, public testing::WithParamInterface<SlowServer> {
public:
    Lines SlowVersion() {
        // Written directly and not through a publish, because the start is not to get past this
        // file. At two bytes a second even this short text takes longer than the request is given.
        site.Write("Android/version.json", nlohmann::json(VersionInfo{}).dump());
        Break("version.json", Trickle);
        return ElementsAre("Check version failure, error message is 'Timeout was reached'.");
    }
    Lines SlowList() {
        const VersionList release = PublishAsIs(1, {{Notice, "news"}, {Dictionary, Shipped(Dictionary)}});
        // The list is a packed file too, named by its content. Packing its text again gives that
        // name, so the list alone trickles, and the expected warning can be tied to it.
        const std::string list = Pack(release.ToText()).file.ZipName();
        Break(list, Trickle);
        return ElementsAre(AllOf(HasSubstr("' failure, error message is 'Timeout was reached'."), HasSubstr(list)));
    }
    /// More files than are fetched at once, each of them slow on every try.
    Lines SlowResources() {
        std::map<std::string, std::string> files;
        // Seeded by default, so the bytes are the same on each run. A random letter out of 26
        // carries about 4.7 bits, so 2000 of them can not be packed much below 1175 bytes, which
        // at two bytes a second is close to ten minutes.
        std::minstd_rand noise;
        for (int file = 1; file <= 6; ++file) {
            // Noise, so that even packed each file takes minutes at that speed.
            std::string news(2000, ' ');
            std::ranges::generate(news, [&] { return static_cast<char>('a' + noise() % 26); });
            files.emplace(fmt::format("Assets/GameMain/Configs/Notice{}.txt", file), news);
        }
        PublishAsIs(1, files);
        Break(".z", AfterTheList(Trickle));
        // Giving up a group of files is reported as errors, which the table below states, so no
        // warning is expected here.
        return testing::IsEmpty();
    }
};

// The first two rows leave the errors empty, as those stages warn instead. In the last one, three
// of the six files are named, in the order of their names, and the other three are counted.
const SlowServer SlowServers[] = {
    {"Version", &SlowServerTest::SlowVersion, "ProcedureCheckVersion", 60, testing::IsEmpty()},
    {"List", &SlowServerTest::SlowList, "ProcedureUpdateVersion", 60, testing::IsEmpty()},
    {"Resources", &SlowServerTest::SlowResources, "ProcedureUpdateResources", 20,
     ElementsAre("The server is too slow: the update gives up 6 files, 'Assets/GameMain/Configs/Notice1.txt', "
                 "'Assets/GameMain/Configs/Notice2.txt', 'Assets/GameMain/Configs/Notice3.txt' and 3 more.",
                 "Update resources complete with errors.")},
};

// The row's name becomes the name of the test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, SlowServerTest, testing::ValuesIn(SlowServers),
                         [](const auto& info) { return std::string(info.param.slow); });

TEST_P(SlowServerTest, IsGivenUpInTime) {
    const SlowServer& slow = GetParam();
    // Publishing comes before the launch, or the game would find an empty server.
    const Lines warnings = (this->*slow.slowDown)();
    Launch({.config = Config(server.Url())});
    ASSERT_TRUE(Until([&] { return Procedure() == slow.procedure; }));
    // Another part's download, behind those of the start.
    bool answered = false;
    // There is no such file, so the answer is a 404, but any answer sets the flag. The flag is a
    // local that the callback refers to, and so the test waits for it before it ends.
    GameEntry::Download().AddDownload(
        {.url = server.Url("/news")}, [&](const HttpResponse&) { answered = true; }, &answered);
    // The game watches a group update on its own clock, which this moves a second a tick. A single web request is
    // limited in real seconds.
    const auto tickAndWait = [&] {
        Clock::Get().Advance(std::chrono::seconds(1));
        game->Tick();
    };
    EXPECT_TRUE(TickUntil(
        tickAndWait, [] { return IsShown("UIUpdateResourceForm/update_failure"); }, slow.seconds));
    // Giving up must leave the start in the stage that failed, with the failure screen shown, and
    // not send it on to the next.
    EXPECT_EQ(Procedure(), slow.procedure);
    EXPECT_TRUE(Until([&] { return answered; })) << "giving up called off a download of another part";
    EXPECT_THAT(log.warnings, warnings);
    EXPECT_THAT(std::exchange(log.errors, {}), slow.errors);
}

TEST_F(UpdateTest, AResourceThatTricklesInIsGivenUpAndFetchedAgain) {
    std::string news;
    for (int line = 1; line <= 100; ++line)
        news += fmt::format("{0} x {0} = {1}\n", line, line * line);
    // The text, lines such as "12 x 12 = 144", differs from line to line, so that packed it is
    // still long enough for the slow try to run into its limit.
    PublishAsIs(1, {{Notice, news}});
    // Only the first try trickles.
    Break(Pack(news).file.ZipName(), [slowed = std::make_shared<std::atomic<bool>>()](httplib::Response& response) {
        if (!slowed->exchange(true))
            Trickle(response);
    });
    Launch({.config = Config(server.Url())});
    // Runs at the real pace and not at ten times that, so that the seconds the server sleeps
    // between pieces and the game's clock agree on how slow the download is.
    ASSERT_TRUE(UntilAtRealPace([] { return Procedure() == "ProcedurePreload"; }, 60));
    // The count begins at 0 with the first failure. The second try is answered at full speed and
    // completes the file.
    EXPECT_TRUE(log.Contains("with error message 'Timeout was reached', retry count '0'."));
    EXPECT_EQ(AssetBytes(Notice), news);
}

/// Lets the bodies of answers through a piece at a time, as the test allows, and all of them once it goes.
class Valve {
public:
    Valve() = default;
    // A copy would share the state, and whichever of the two went first would open the flow for
    // both.
    Valve(const Valve&) = delete;
    Valve& operator=(const Valve&) = delete;
    // Server threads may still be waiting for a piece when the test ends or fails. Opening the
    // valve wakes them and lets the bodies run out. The state outlives the valve, because each
    // fault and provider holds a share of it.
    ~Valve() {
        const std::lock_guard lock(state->mutex);
        state->open = true;
        state->changed.notify_all();
    }

    /// A fault that sends a body in pieces of at most that many bytes, each when allowed.
    std::function<void(httplib::Response&)> Meter(std::size_t pieceBytes) const {
        // Takes a share of the state and not `this`, as the server may still call the fault after
        // the valve has gone. Several answers can be metered at once; they then draw on the same
        // allowance.
        return [shared = state, pieceBytes](httplib::Response& response) {
            const std::string body = std::exchange(response.body, {});
            response.set_content_provider(
                body.size(), "application/zlib", [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The last piece is cut to what is left: at 15,000 bytes a piece, a body of
                    // 40,000 goes out as 15,000, 15,000 and 10,000.
                    const std::size_t piece = std::min(pieceBytes, body.size() - offset);
                    std::unique_lock lock(shared->mutex);
                    shared->changed.wait(lock, [&] { return shared->open || shared->allowed > 0; });
                    // Once the valve is open a piece may go without an allowance, and the count
                    // must then stay at 0 and not turn negative.
                    shared->allowed = std::max(0, shared->allowed - 1);
                    // Marks the piece as under way in the same locked step that uses up its
                    // allowance. Without this mark `IsDrained` could see no allowance left and
                    // nothing yet counted as sent, and take the piece for delivered.
                    ++shared->sending;
                    // Writing can block on the network, so it is done without the lock;
                    // `AllowAPiece`, `IsDrained` and other answers would otherwise wait for it.
                    lock.unlock();
                    const bool written = sink.write(&body[offset], piece);
                    lock.lock();
                    --shared->sending;
                    // Counted before the lock is released, so no one sees the piece as finished
                    // while its bytes are missing from the sum. It is added even when the write
                    // failed.
                    shared->sent += static_cast<std::int64_t>(piece);
                    return written;
                });
        };
    }
    void AllowAPiece() const {
        const std::lock_guard lock(state->mutex);
        ++state->allowed;
        // All waiting answers wake, and the first to get the lock takes the piece; the rest find
        // the allowance at 0 and wait on.
        state->changed.notify_all();
    }
    /// Whether all that was allowed has been sent, and the game has received that much.
    bool IsDrained(std::int64_t received) const {
        const std::lock_guard lock(state->mutex);
        // For one piece of 15,000 bytes the allowance drops from 1 to 0, `sending` goes up to 1
        // and back to 0, and `sent` becomes 15,000. From then on the answer hangs on the game
        // having reported at least that many bytes.
        return state->allowed == 0 && state->sending == 0 && received >= state->sent;
    }

private:
    // Shared by the valve and the answers it meters. The mutex guards every other field, and
    // `changed` is signalled when a piece is allowed or the valve opens.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int allowed = 0;
        int sending = 0;
        std::int64_t sent = 0;
        bool open = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

// The game's clock moves on a piece at a time; how long the network takes in real time does not count.
TEST_F(UpdateTest, AnUpdateIsGivenUpOnlyForAMinuteThatFinishesNoFileAndGetsUnderAKilobyteASecond) {
    // Random bytes hardly shrink when packed, so the 400,000 bytes also set the size of the
    // download. At 15,000 bytes every 5 seconds that is about 27 pieces and 135 seconds, well over
    // a minute.
    std::minstd_rand noise;
    std::string big(400'000, ' ');
    std::ranges::generate(big, [&] { return static_cast<char>(noise()); });
    // Files of 1 to 4 bytes: file 3 has 1 + 3 = 4 of them, file 4 has 1 + 0 = 1. One every 2
    // seconds makes 80 seconds for the 40, at a handful of bytes a second, so finished files are
    // all that speaks for this update.
    std::map<std::string, std::string> tiny;
    for (int file = 1; file <= 40; ++file)
        tiny.emplace(fmt::format("Assets/GameMain/Configs/Notice{}.txt", file), std::string(1 + file % 4, 'x'));
    // The first supply passes by its speed, the second by finishing files, and the third does
    // neither and must be given up. A piece of `1 << 20` bytes is larger than a whole tiny file,
    // so there one allowance sends one file.
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        std::size_t pieceBytes;
        int secondsAPiece;
        bool completes;
    } supplies[] = {
        {"3,000 bytes a second", {{Notice, big}}, 15'000, 5, true},
        {"a file of a few bytes every 2 seconds", tiny, 1 << 20, 2, true},
        {"500 bytes a second", {{Notice, big}}, 5'000, 10, false},
    };
    int version = 0;
    for (const auto& supply : supplies) {
        SCOPED_TRACE(supply.name);
        PublishAsIs(++version, supply.files);
        // Lives for one round. Its end opens the flow, so answers that were cut off in this round
        // do not wait into the next.
        const Valve valve;
        Break(".z", AfterTheList(valve.Meter(supply.pieceBytes)));
        Launch({.config = Config(server.Url())});
        EventRecorder<ResourceUpdateChangedEventArgs> changes(GameEntry::Event());
        // Sums up how much the game says it has received. The events give the length reached so
        // far, not what was added, so the largest per name counts: reports of 5,000 and then
        // 10,000 bytes for one file make 10,000.
        const auto received = [&] {
            std::map<std::string, std::int64_t> lengths;
            for (const auto& change : changes.events)
                lengths[change.Name] = std::max<std::int64_t>(lengths[change.Name], change.CurrentLength);
            std::int64_t total = 0;
            for (const auto& [name, length] : lengths)
                total += length;
            return total;
        };
        const auto over = [] {
            return Procedure() == "ProcedurePreload" || IsShown("UIUpdateResourceForm/update_failure");
        };

        ASSERT_TRUE(Until([] { return Procedure() == "ProcedureUpdateResources"; }));
        // Taken once the downloads have begun, so the time for the version file and the list is
        // not part of the measured span.
        const TimeSpan start = Clock::Uptime();
        while (!over()) {
            const TimeSpan pieceStart = Clock::Uptime();
            valve.AllowAPiece();
            // The end of the update is a way out too, since after it the game reports no more
            // bytes and the piece would never count as received.
            ASSERT_TRUE(Until([&] { return valve.IsDrained(received()) || over(); }));
            // The waiting has used up some of the game's time, and only the rest is added. If a
            // piece is due every 5 seconds and its transfer took 0.4, the clock moves by 4.6. A
            // transfer that took longer than that adds nothing, as the clock must not go back.
            const TimeSpan rest = std::chrono::seconds(supply.secondsAPiece) - (Clock::Uptime() - pieceStart);
            Clock::Get().Advance(std::max(rest, TimeSpan::zero()));
        }
        if (supply.completes) {
            ASSERT_EQ(Procedure(), "ProcedurePreload");
            // Shows that the update outlasted the limit. One that was simply quick enough would
            // prove nothing about why it was let through.
            EXPECT_GT(Clock::Uptime() - start, std::chrono::seconds(ResourceUpdater::GroupSlowSeconds));
            const auto& [name, bytes] = *supply.files.rbegin();
            EXPECT_EQ(AssetBytes(name), bytes);
        } else {
            EXPECT_THAT(std::exchange(log.errors, {}),
                        ElementsAre("The server is too slow: the update gives up 1 file, "
                                    "'Assets/GameMain/Configs/Notice.txt'.",
                                    "Update resources complete with errors."));
        }
    }
}

TEST_F(UpdateTest, AReleaseCanNotReplaceWhatStartsTheGameNorCouldAnOlderProgramInstallIt) {
    TempDirectory shipped;
    fs::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets", fs::copy_options::recursive);
    // The game here gets its address from the build info of this copy of the assets, as the
    // configuration names none. The copy's address leads to the test's server, while the release's
    // build info leads to another path there and claims another game version; if it were heeded,
    // the requests would show it.
    auto build = nlohmann::json::parse(Shipped(BuildInfoFile));
    build["CheckVersionUrl"] = server.Url("/{0}/version.json");
    shipped.Write(BuildInfoFile, build.dump());
    build["CheckVersionUrl"] = server.Url("/elsewhere/{0}/version.json");
    build["InternalGameVersion"] = 99;
    const std::map<std::string, std::string> files = {{BuildInfoFile, build.dump()},
                                                      {DeploymentFile, R"({"resourceMode": "package"})"},
                                                      {Terms, "<p>Other terms</p>"},
                                                      {Launcher, "{broken"},
                                                      // Each the other: a form that would load, and be the wrong one.
                                                      {LoadingScreen, Shipped(TermsForm)},
                                                      {TermsForm, Shipped(LoadingScreen)},
                                                      {Notice, "news"}};
    const VersionList release = PublishAsIs(1, files);
    // Not yet agreed, so each start with this setup stops at the terms, where the form itself and
    // the page it opens can be checked.
    const GameSetup setup{.config = R"({"resourceMode": "updatable"})", .assetRoot = shipped.Path(), .agreed = false};

    Launch(setup);
    ASSERT_TRUE(Finish());
    // Six warnings in the order of the files' names, which is the order of the map they were
    // published from. The notice has none and is installed, so the refused entries do not cost the
    // release its other files.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(BuildInfoFile), HasSubstr(DeploymentFile), HasSubstr(Terms),
                                          HasSubstr(Launcher), HasSubstr(TermsForm), HasSubstr(LoadingScreen)));
    EXPECT_EQ(AssetBytes(Notice), "news");
    ASSERT_TRUE(game->WaitUntil([] { return IsShown("UIAgreementForm/Accept"); }));
    Wait(0.5);
    Tap("UIAgreementForm/Accept");
    WaitForMainScreen();

    // Checks a start with the release installed. The request goes to the shipped address, the
    // screen has the progress bar that belongs to the loading form, and the terms open from the
    // shipped folder. The "(1)" in the log and the notice show that the release is in effect all
    // the same.
    const auto expectTheShippedStart = [&] {
        // Drops what earlier starts have asked for, so that the one request expected below belongs
        // to this launch.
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
        EXPECT_EQ(AssetBytes(Notice), "news");
    };
    expectTheShippedStart();

    // As a program that heeded every entry would have left it.
    game.reset();
    // Puts the refused entries on disk too, under their plain names, and lists them as installed.
    // The game is closed before this, so it neither reads a half-written state nor writes over it.
    // The checks after it are the same as those for a start that refused the entries itself.
    for (const ResourceInfo& resource : release.resources)
        folder.Write("resources/files/" + resource.file.PlainName(), files.at(resource.name));
    folder.Write("resources/latest.json", release.ToText());
    folder.Write(fmt::format("resources/installed-{0}.json", ApplicationVersion()), release.ToText());
    expectTheShippedStart();
}

// A release whose form is 60 MB of "[" is a small download with the right hashes; parsed whole, it takes gigabytes.
TEST_F(UpdateTest, AReleasedFormNestedWithoutEndGivesWayToTheShippedOneInLittleMemory) {
    // `60 << 20` is 62,914,560 brackets. The start is run in a child process with little memory,
    // so that reading the form whole would end the child and not the test.
    PublishAsIs(1, {{"Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab", std::string(60 << 20, '[')}});
    folder.Write("config.json", Config(server.Url()));
    // The terms count as accepted, so the child can go on to the level with no one there to tap.
    folder.Write("settings.json", R"({"Agreement": true})");
    ChildProcess child(ChildProcess::InLittleMemory(
        {ChildProcess::Built("orbek-playtest"), "--data-dir", folder.Path(), "--config", folder / "config.json"}));
    // Gives the last state that the child has printed. Parsing is told not to throw: a line that
    // is no JSON, or one still half written, yields a value without a "procedure" and is passed
    // over. Before the first state the result is null, which equals no procedure's name.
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

TEST_F(UpdateTest, ADictionaryOfAReleaseThatIsRefusedGivesWayToTheShippedOne) {
    // Compares with the start of the shipped text, so a refused dictionary may neither put its own
    // words on screen nor leave the text missing.
    const auto shippedText = [] {
        return GameEntry::Localization()
            .GetString("UIUpdateResourceForm_update_failure_text")
            .starts_with("The update failed.");
    };
    int version = 0;
    // Valid JSON with a text that is no valid format: the last brace is opened and not closed. The
    // other three cases are broken as a file or have the wrong type, whereas this one is found out
    // only when its texts are looked at.
    const std::string strayBrace = boost::replace_all_copy(Shipped(Dictionary), "The update failed.", "{0} failed {");
    for (const std::string& broken : {std::string(), std::string("{broken"), std::string("[]"), strayBrace}) {
        SCOPED_TRACE(broken.substr(0, 20));
        // The notice comes with the same release and has to take effect, which shows that the
        // dictionary alone gives way.
        PublishAsIs(++version, {{Dictionary, broken}, {Notice, "news"}});
        ASSERT_TRUE(Update());
        EXPECT_EQ(AssetBytes(Notice), "news");
        EXPECT_TRUE(shippedText());

        // A start without a server shows the failure text while the installed release, with its
        // refused dictionary, is in effect.
        Launch({.config = Config("http://127.0.0.1:1")});
        EXPECT_FALSE(Finish());
        EXPECT_TRUE(IsShown("UIUpdateResourceForm/update_failure"));
        EXPECT_TRUE(shippedText());
    }
}

// The kill counts against the release in effect, as a crash would, and nothing of the next one is in effect before
// all of it is there.
TEST_F(UpdateTest, AKillInTheMiddleSetsTheOldReleaseAsideAndTheNextStartFetchesOnlyTheRest) {
    Publish(1, 55);
    ASSERT_TRUE(Update());
    // Ends the game, so that the child is the only process that works on the data folder.
    game.reset();
    const std::string table = Publish(2, 66);
    std::promise<void> gate;
    Break(table, HeldBackBy(gate));

    ChildProcess child(
        {ChildProcess::Built("orbek-playtest"), "--data-dir", folder.Path(), "--config", folder / "config.json"});
    // The name that the dictionary has on disk, worked out from its content. Once it exists the
    // child has finished one of the two files, while the gate still holds the second half of the
    // table.
    const fs::path dictionary = folder / "resources/files" / Pack(*Files::Read(baked / Dictionary)).file.PlainName();
    // The child is sent a short wait on each try, so that its game goes on ticking while the test
    // looks for the file.
    ASSERT_TRUE(Eventually([&] { return child.Send("wait 0.1\n") && fs::exists(dictionary); }));
    EXPECT_EQ(child.Stop(SIGKILL), -SIGKILL);
    gate.set_value();
    // The child's requests are dropped, so the list below holds just what the next start asks for.
    TakeRequests();

    Launch({.config = Config(server.Url())});
    // One tick is enough to see which files the start chose, and too early for the update to have
    // brought anything into effect.
    game->Tick();
    EXPECT_EQ(AssetBytes(UnitTable), Shipped(UnitTable));
    EXPECT_EQ(AssetBytes(Dictionary), Shipped(Dictionary));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("is set aside: the last start with it ended before")));
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(2, 66));
    // Neither the list nor the dictionary is asked for again: what the killed start had finished
    // is used, and only the table it was cut off in is fetched anew.
    EXPECT_THAT(TakeRequests(), ElementsAre("/Android/version.json", "/Android/" + table));
}

// Only a start that came as far as it could and then ended cleanly counts for its release. Where the update failed,
// the shipped files would have stopped too, so giving up there, or at the terms, says nothing against the release.
TEST_F(UpdateTest, AStartWithAReleaseThatEndsBeforeTheMainScreenOrByACrashSetsTheReleaseAside) {
    // Lets a child reach the main screen and kills it there. The test's own game is closed first,
    // since both use the same folder.
    const auto killedOnTheMainScreen = [&] {
        game.reset();
        ChildProcess child(
            {ChildProcess::Built("orbek-playtest"), "--data-dir", folder.Path(), "--config", folder / "config.json"});
        // Goes through the whole output, and the last state that lists forms decides, so a form
        // seen earlier and closed since does not count.
        const auto isOnTheMainScreen = [&] {
            std::istringstream lines(child.Output());
            bool shown = false;
            for (std::string line; std::getline(lines, line);)
                if (const auto answer = nlohmann::json::parse(line, nullptr, false); answer.contains("forms"))
                    shown = std::ranges::count(answer["forms"].get<std::vector<int>>(),
                                               static_cast<int>(EnumUIForm::UIMainForm)) > 0;
            return shown;
        };
        ASSERT_TRUE(Eventually([&] { return child.Send("wait 1\nstate\n") && isOnTheMainScreen(); })) << child.Errors();
        EXPECT_EQ(child.Stop(SIGKILL), -SIGKILL);
    };
    // Each row ends a start in its own way on a release already in effect. `said` is part of the
    // warning that the next start must give; null means the release has to stay and nothing may be
    // said.
    const struct {
        const char* end;
        std::function<void()> start;
        /// What the next start says; nothing when the release stays.
        const char* said;
    } endings[] = {
        {"a clean exit on the main screen", [&] { ASSERT_TRUE(Update()); }, nullptr},
        {"a clean exit at a failed update",
         [&] {
             Launch({.config = Config("http://127.0.0.1:1")});
             EXPECT_FALSE(Finish());
         },
         nullptr},
        // As on the shipped files, the start waits for a new player, who may well leave there.
        {"a clean exit at the terms",
         [&] {
             Launch({.config = Config(server.Url()), .agreed = false});
             ASSERT_TRUE(Finish());
             ASSERT_TRUE(Until([] { return IsShown("UIAgreementForm/Accept"); }));
         },
         nullptr},
        {"a clean exit before the main screen",
         [&] {
             Launch({.config = Config(server.Url())});
             ASSERT_TRUE(Finish());
         },
         "ended before the first screen"},
        {"a kill on the main screen", killedOnTheMainScreen, "ended in a crash"},
    };
    int version = 0;
    for (const auto& [end, start, said] : endings) {
        SCOPED_TRACE(end);
        // The notice holds the version number, so each round has new content and a release set
        // aside in one round has no bearing on the next.
        PublishAsIs(++version, {{Notice, std::to_string(version)}});
        ASSERT_TRUE(Update());
        start();
        log.warnings.clear();
        Launch({.config = Config(server.Url())});
        game->Tick();
        // `Newer` tells whether the notice comes from a release and not from the shipped files.
        // After one tick this shows the choice made at the start, before the update has run.
        EXPECT_EQ(Assets::Newer(Notice).has_value(), !said);
        if (said)
            EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr(fmt::format("version '{0}' is set aside", version)),
                                                        HasSubstr(said))));
        else
            EXPECT_THAT(log.warnings, testing::IsEmpty());
        ASSERT_TRUE(Finish());
        // Checked again after the update: the server still offers the release that was set aside,
        // and the start must neither install it anew nor stop because of it.
        EXPECT_EQ(Assets::Newer(Notice).has_value(), !said) << "installed again";
        // Brings this start to the main screen, so that it does not itself count against a release
        // in the next round.
        WaitForMainScreen();
    }
}

TEST_F(UpdateTest, ADownloadThatFailsTwiceIsRetriedWithoutAlarmAndADamagedOneIsFetchedAgain) {
    // Atomic because the server's threads count it up. The first and second try get 503 and the
    // third 200; the second failure is the one logged with retry count 1, as the count starts at
    // 0.
    std::atomic<int> attempts = 0;
    Break(Publish(1, 55), [&](httplib::Response& response) { response.status = ++attempts <= 2 ? 503 : 200; });
    ASSERT_TRUE(Update());
    EXPECT_TRUE(log.Contains("with error message 'HTTP status 503', retry count '1'."));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_FALSE(IsShown("UIUpdateResourceForm/failure"));

    // Spoils the installed table on disk. The next start then has to leave the whole release out,
    // the intact dictionary included, until the table has been fetched again.
    folder.Write(Assets::Locate(UnitTable), "rotten");
    Launch({.config = Config(server.Url())});
    EXPECT_EQ(AssetBytes(Dictionary), Shipped(Dictionary)) << "part of a damaged release is in effect";
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(IsInEffect(1, 55));
}

TEST_F(UpdateTest, ProgressForgetsARetriedDownloadAndRestartsOneThatStartsTwice) {
    std::promise<void> gate;
    // The held table keeps the update's screen up, so that the events fired by hand below meet a
    // progress bar in use.
    Break(Publish(1, 55), HeldBackBy(gate));
    Launch({.config = Config(server.Url())});
    ASSERT_TRUE(Until([&] { return log.Contains("Default.json' success.") && Progress() > 0.5f; }));
    // Fires an event as the updater would, then ticks once so that it is handled and the bar
    // redrawn before its value is read.
    const auto progressAfter = [&]<class Args>(const Args& event) {
        GameEntry::Event().Fire(this, event);
        game->Tick();
        return Progress();
    };
    // With the failure of both files their bytes and lengths leave the sum, and the bar falls to
    // 0. The new file "a" then stands alone: 50 of 200 bytes make 0.25.
    progressAfter(ResourceUpdateFailureEventArgs::Create(UnitTable, "", 0, 3, "", false));
    EXPECT_EQ(progressAfter(ResourceUpdateFailureEventArgs::Create(Dictionary, "", 0, 3, "", false)), 0);
    progressAfter(ResourceUpdateStartEventArgs::Create("a", 200));
    EXPECT_EQ(progressAfter(ResourceUpdateChangedEventArgs::Create("a", 50)), 0.25f);
    // A second start for a name already under way throws its 50 bytes away and is logged, so that
    // they are not counted twice.
    EXPECT_EQ(progressAfter(ResourceUpdateStartEventArgs::Create("a", 200)), 0);
    EXPECT_TRUE(log.Contains("Update resource 'a' is invalid."));
}

TEST_F(UpdateTest, AGroupThatCannotBeCompletedKeepsItsFilesWhileAnotherTakesEffect) {
    Publish(1, 55);
    ASSERT_TRUE(Update());
    game.reset();
    const std::string table = Publish(2, 66);
    // Builds by hand the state of an update that was broken off: the list of the first release is
    // turned into that of the second, with a new table, new texts and one more file in a group of
    // its own. The table's file is described just as `Publish` packed it.
    VersionList next = VersionList::Parse(*Files::Read(folder / "resources/latest.json"));
    next.version = 2;
    std::ranges::find(next.resources, UnitTable, &ResourceInfo::name)->file = Pack(UnitTableWithPower(66)).file;
    const PackedFile notice = Pack("news").file;
    next.resources.push_back({Notice, "", {"extras"}, notice});
    // The complete group shares the texts, in both releases, with the one that waits for its table.
    const std::string installedList = fmt::format("resources/installed-{0}.json", ApplicationVersion());
    VersionList installed = VersionList::Parse(*Files::Read(folder / installedList));
    // Both lists put the dictionary into the second group too. It then belongs to a group whose
    // files are all there and to one that still lacks its table.
    for (VersionList* list : {&installed, &next})
        std::ranges::find(list->resources, Dictionary, &ResourceInfo::name)->groups.push_back("extras");
    folder.Write(installedList, installed.ToText());
    const std::string texts = boost::replace_all_copy(Shipped(Dictionary), "The update failed.", "Release 2 failed.");
    // Looked up only after the notice was added, because `push_back` may move the elements and
    // leave an earlier reference dangling.
    ResourceInfo& dictionary = *std::ranges::find(next.resources, Dictionary, &ResourceInfo::name);
    dictionary.file = Pack(texts).file;
    folder.Write("resources/latest.json", next.ToText());
    // The notice and the new texts are on disk already, so nothing of the second group is left to
    // fetch.
    folder.Write("resources/files/" + notice.PlainName(), "news");
    folder.Write("resources/files/" + dictionary.file.PlainName(), texts);

    Break(table, [](httplib::Response& response) { response.status = 404; });
    // Two starts in a row, as the first could keep files that the second then clears away or
    // mixes. Both must show the old table with the old texts, since the shared dictionary may not
    // run ahead of its table, while the notice is already the new one.
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(Update());
        EXPECT_TRUE(IsInEffect(1, 55));
        EXPECT_EQ(AssetBytes(Notice), "news");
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
    // Goes back to the first language at the end, to show that the change works both ways on the
    // same installed release.
    for (const bool chinese : {false, true, false}) {
        Launch({.config = Config(server.Url()), .chinese = chinese});
        ASSERT_TRUE(Finish());
        EXPECT_EQ(AssetBytes(Notice), chinese ? "chinese" : "plain");
        WaitForMainScreen();
    }
}

TEST_F(UpdateTest, AnAtlasLoadedBeforeTheUpdateKeepsItsOwnPicture) {
    // The release's page has the same name and size, and is blank.
    auto index = nlohmann::json::parse(Shipped("Assets/GameMain/Res/Atlas/Icons.spriteatlas"));
    // A second name for the same picture. The shipped index lacks it, so finding it later proves
    // that the release's atlas is the one being read.
    index["sprites"]["icon_new"] = index["sprites"]["icon_jinbi"];
    baked.Write("Assets/GameMain/Res/Atlas/Icons.spriteatlas", index.dump());
    const std::string page = "Assets/GameMain/Res/Atlas/" + index["pages"][0]["file"].get<std::string>();
    Bitmap(index["pages"][0]["size"][0].get<int>(), index["pages"][0]["size"][1].get<int>()).SavePng(baked / page);
    Publish(1, 55);
    Launch({.config = Config(server.Url())});
    // Resolved while the shipped files are still in effect. The pointer is kept across the update
    // and must go on showing the old page.
    const Sprite* coin = Sprite::Resolve("Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi");
    // The centre of the sprite in pixels: with `uv` from 0.25 to 0.5 on a page 1024 wide this is
    // 384. The rows of `GetPixel` run the other way from `uv`, so the height is counted from the
    // far end: 0.25 of 1024 gives 1023 - 256 = 767.
    const int x = static_cast<int>((coin->uv.left + coin->uv.right) / 2 * static_cast<float>(coin->texture->Width()));
    const int y = coin->texture->Height() - 1 -
                  static_cast<int>((coin->uv.top + coin->uv.bottom) / 2 * static_cast<float>(coin->texture->Height()));
    ASSERT_TRUE(Finish());
    EXPECT_NE(Sprite::Resolve("Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_new"), nullptr);
    // The release's page is blank, so a pixel with any alpha can come only from the shipped one.
    EXPECT_NE(coin->texture->GetPixel(x, y).a, 0) << "the old picture";
}

TEST_F(UpdateTest, WithoutTheStartupGroupOrBuildInfoTheStartWaits) {
    // The stored list and the server name the same version, 7, so the start has no newer list to
    // fetch and goes on with one that has no resources and no groups.
    folder.Write("resources/latest.json", VersionList{7, {}}.ToText());
    site.Write("Android/version.json", R"({"InternalResourceVersion": 7})");
    EXPECT_FALSE(Update());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("has no resource group '0',"));

    Launch({.config = Config(server.Url())});
    // Sends the build info alone to a path where there is no file, and names no replacement for
    // other assets.
    Assets::Get().SetOverlay([](std::string_view asset) {
        return asset == BuildInfoFile ? std::optional<fs::path>("missing") : std::nullopt;
    });
    EXPECT_FALSE(Finish());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Can not check the version without build info."));
}

// One way for a release's file to be damaged. `damage` gets the shipped bytes and gives those to
// publish, so a case can spoil a detail or ignore its input and make up a file. `reason` is
// searched for in the warning, next to the file's name.
struct DamagedFile {
    const char* name;
    /// Below "Assets/GameMain/".
    const char* asset;
    std::function<std::string(const std::string& shipped)> damage;
    /// A sprite that must still show the shipped picture; none for a font.
    const char* sprite = nullptr;
    /// What the warning says of it.
    const char* reason = "";

    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

std::string Blank1x1Png() {
    TempDirectory folder;
    Bitmap(1, 1).SavePng(folder / "blank.png");
    return Files::Read(folder / "blank.png").value();
}

/// A PNG that claims to be `side` pixels square.
std::string PngOfSide(const std::string& png, std::uint32_t side) {
    // A PNG keeps its width at byte 16 and its height at byte 20, four bytes each with the highest
    // first. A side of 100,000 is written as 00 01 86 A0. The picture data stays as small as it
    // was.
    std::string claimed = png;
    for (const std::size_t field : {16, 20})
        for (std::size_t byte = 0; byte < 4; ++byte)
            claimed[field + byte] = static_cast<char>(side >> (24 - 8 * byte));
    return claimed;
}

/// The index with its first page, or the sprite of that name, changed by `edit`.
auto WithEdited(const char* part, std::function<void(nlohmann::json&)> edit) {
    // "page" stands for the first page, and another word is looked up among the sprites. The
    // comparison goes through a `string_view`, as comparing the bare pointers would compare
    // addresses. The pointer is kept until the test runs, so it has to be a literal.
    return [part, edit](const std::string& shipped) {
        auto index = nlohmann::json::parse(shipped);
        edit(std::string_view(part) == "page" ? index["pages"][0] : index["sprites"][part]);
        return index.dump();
    };
}

/// The font with each field of a table, found by its tag, changed by `edit` from the field's offset in the table.
auto WithFontTable(const char* tag, std::function<void(std::string& font, std::size_t table)> edit) {
    // Reads the font's directory: the number of tables is at byte 4, and records of 16 bytes
    // follow from byte 12, each with a tag at its start and the table's offset 8 bytes in. The
    // third record thus begins at 44 and its offset at 52. Without a matching tag the font comes
    // back unchanged.
    return [tag, edit](const std::string& shipped) {
        std::string font = shipped;
        // Reads a number with the highest byte first, so 01 2C gives 300. The cast to unsigned
        // keeps bytes from 80 up from being taken as negative.
        const auto number = [&](std::size_t at, int bytes) {
            std::size_t value = 0;
            for (int byte = 0; byte < bytes; ++byte)
                value = value << 8 | static_cast<unsigned char>(font[at + byte]);
            return value;
        };
        for (std::size_t table = 0; table < number(4, 2); ++table)
            if (font.compare(12 + 16 * table, 4, tag) == 0)
                edit(font, number(12 + 16 * table + 8, 4));
        return font;
    };
}

// Writes the high byte first: 16 becomes 00 10. Bits above the lowest 16 are dropped.
void WriteBigEndian16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
}

/// Every advance of the font's metrics table set to `advance`.
auto WithAdvances(unsigned advance) {
    return [advance](const std::string& shipped) {
        // The metrics table does not know its own length; the count of its entries is in the last
        // field of "hhea". The first pass is made just to read that number, and its result is
        // thrown away.
        std::size_t metrics = 0;
        WithFontTable("hhea", [&](std::string& font, std::size_t table) {
            metrics = static_cast<unsigned char>(font[table + 34]) << 8 | static_cast<unsigned char>(font[table + 35]);
        })(shipped);
        // An entry has 4 bytes, of which the first two are the advance; the other two stay as they
        // are. Glyphs beyond the last entry share its advance, so they change along with it.
        return WithFontTable("hmtx", [&](std::string& font, std::size_t table) {
            for (std::size_t glyph = 0; glyph < metrics; ++glyph)
                WriteBigEndian16(font, table + 4 * glyph, advance);
        })(shipped);
    };
}

/// A WAV of PCM bytes that announces `rate` samples a second.
std::string Wav(std::uint32_t rate, std::uint32_t samples) {
    // The four dots hold the place of the length, which is filled in at the end once it is known.
    std::string wav = "RIFF....WAVEfmt ";
    // Adds a number with the lowest byte first, as the format wants it: 300,000,000 goes in as 00
    // A3 E1 11.
    const auto add = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wav += static_cast<char>(value >> (8 * byte));
    };
    add(16, 4);
    add(1, 2);
    add(1, 2);
    // With one channel of 8 bits a sample is one byte, so the rate in samples and the one in bytes
    // are the same number.
    add(rate, 4);
    add(rate, 4);
    add(1, 2);
    add(8, 2);
    wav += "data";
    add(samples, 4);
    wav += std::string(samples, '\x80');
    // The length leaves out the first 8 bytes, the tag and the length itself. The header has 44
    // bytes, so a sound of 2 samples is a file of 46 and announces 38.
    const std::uint32_t riff = static_cast<std::uint32_t>(wav.size() - 8);
    for (int byte = 0; byte < 4; ++byte)
        wav[4 + byte] = static_cast<char>(riff >> (8 * byte));
    return wav;
}

auto WithField(const char* key, nlohmann::json value) {
    // Replaces the key's value, or adds the key if the descriptor lacks it. The rest of the file
    // stays as shipped.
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
        // Compares one pixel and the page's size with the shipped files, so a blank or shrunken
        // page of the release is noticed.
        const Sprite* sprite = Sprite::Resolve(reference);
        ASSERT_NE(sprite, nullptr) << reference;
        const Texture& page = *sprite->texture;
        const ShippedPoint shipped = ShippedMiddleOf(reference);
        ASSERT_EQ(glm::ivec2(page.Width(), page.Height()), shipped.pageSize);
        // The shipped point counts its rows from the other end of the page than `GetPixel`: on a
        // page 1024 high, row 100 is row 923 there.
        EXPECT_EQ(page.GetPixel(shipped.at.x, page.Height() - 1 - shipped.at.y), shipped.color) << reference;
    }
};

// An update can not take away what the game shipped with: the one before its check fetches a fix.
TEST_P(DamagedReleaseTest, IsLoggedOnceAndTheShippedCopyIsDrawnInItsPlace) {
    const DamagedFile& damaged = GetParam();
    const std::string asset = std::string("Assets/GameMain/") + damaged.asset;
    baked.Write(asset, damaged.damage(Shipped(asset.c_str())));
    Publish(1, 55);
    // The first start just installs the damaged release. The log is then emptied, because the
    // second start is the one examined: it has the release in effect from its first screen, before
    // an update check could replace it.
    ASSERT_TRUE(Update());
    game.reset();
    log.lines.clear();
    log.warnings.clear();

    Launch({.config = Config(server.Url()), .audioOutput = AudioOutput::Loopback});
    // The screens are drawn at three points, while loading, on the main screen and in a battle, so
    // that the damaged file really gets used.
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
    // Exactly one warning for all those screens: the file is reported when it is refused, not each
    // time something asks for it.
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr(file), HasSubstr(damaged.reason))));
}

// A row holds the name, the file, the damage, the sprite to compare and a part of the expected
// warning. Sounds and fonts have no sprite and pass null where a reason follows.
INSTANTIATE_TEST_SUITE_P(Release, DamagedReleaseTest,
                         testing::Values(
                             DamagedFile{"EmptyPage", "Res/Atlas/Widgets-0.png", [](const std::string&) { return ""; },
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down"},
                             DamagedFile{"TinyPage", "Res/Atlas/Fighters-0.png",
                                         [](const std::string&) { return Blank1x1Png(); },
                                         "Assets/GameMain/Res/Atlas/Fighters.spriteatlas#archer_bow"},
                             // Of the right size, and found out only while it is decoded.
                             DamagedFile{
                                 "HalfAPage", "Res/Atlas/Widgets-0.png",
                                 [](const std::string& shipped) { return shipped.substr(0, shipped.size() / 2); },
                                 "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down", "is not the picture"},
                             DamagedFile{"HugePage", "Res/Atlas/Loading-0.png",
                                         [](const std::string&) { return PngOfSide(Blank1x1Png(), 100000); },
                                         "Assets/GameMain/Res/Atlas/Loading.spriteatlas#logo"},
                             DamagedFile{"HugeIndex", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("page",
                                                    [](nlohmann::json& page) {
                                                        // Only the index makes the claim; the picture keeps
                                                        // its size. A page of that size would have ten
                                                        // thousand million pixels, so the claim has to be
                                                        // refused before memory is taken for it.
                                                        page["size"] = {100000, 100000};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down"},
                             DamagedFile{"SpriteOffThePage", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("back",
                                                    [](nlohmann::json& sprite) {
                                                        sprite["rect"] = {1500, 1500, 128, 128};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#back"},
                             DamagedFile{"PageOfAbsurdSize", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("page",
                                                    [](nlohmann::json& page) {
                                                        // Ten thousand million is more than a 32-bit integer
                                                        // holds, so the number has to be judged before it is
                                                        // turned into one.
                                                        page["size"] = {1e10, 1e10};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down",
                                         "a page's size of 10000000000"},
                             DamagedFile{
                                 "PageOutside", "Res/Atlas/Widgets.spriteatlas",
                                 WithEdited("page",
                                            [](nlohmann::json& page) { page["file"] = "../../../../etc/hostname"; }),
                                 "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down", "lies outside the assets"},
                             DamagedFile{
                                 "PageFarOutside", "Res/Atlas/Widgets.spriteatlas",
                                 WithEdited("page", [](nlohmann::json& page) { page["file"] = "/etc/hostname"; }),
                                 "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#arrow_down", "lies outside the assets"},
                             DamagedFile{"SpriteLeftOfThePage", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("back", [](nlohmann::json& sprite) { sprite["rect"][0] = -1; }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#back", "rect of -1"},
                             DamagedFile{"SpriteAboveThePage", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("back", [](nlohmann::json& sprite) { sprite["rect"][1] = -1; }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#back", "rect of -1"},
                             DamagedFile{"SpriteOfNoSize", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("tab_on",
                                                    [](nlohmann::json& sprite) {
                                                        sprite["size"] = {0, 0};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#tab_on", "size of 0"},
                             DamagedFile{"SpriteOfAbsurdSize", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("tab_on",
                                                    [](nlohmann::json& sprite) {
                                                        sprite["size"] = {1e30, 1e30};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#tab_on", "size of 1e+30"},
                             // The loading screen tiles it over the whole screen before the update check.
                             DamagedFile{"SpeckOfATile", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("backdrop_tile",
                                                    [](nlohmann::json& sprite) {
                                                        // At this size a screen 1000 units wide would need
                                                        // 100,000 tiles for one row.
                                                        sprite["size"] = {0.01, 0.01};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#backdrop_tile", "size of 0.01"},
                             DamagedFile{"FarPivot", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("tab_on",
                                                    [](nlohmann::json& sprite) {
                                                        sprite["pivot"] = {1e30, 0.5};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#tab_on", "pivot of 1e+30"},
                             DamagedFile{"WideBorder", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("panel_cream",
                                                    [](nlohmann::json& sprite) {
                                                        sprite["border"] = {1e9, 0, 0, 0};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#panel_cream",
                                         "border of 1000000000"},
                             DamagedFile{"BorderWiderThanItsSprite", "Res/Atlas/Widgets.spriteatlas",
                                         WithEdited("panel_cream",
                                                    [](nlohmann::json& sprite) {
                                                        // The first and third entries together exceed the
                                                        // width by one: for a sprite 100 wide they make 101.
                                                        // Each by itself would still fit.
                                                        sprite["border"] = {sprite["size"][0], 0, 1, 0};
                                                    }),
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#panel_cream",
                                         "wider than the sprite"},
                             // The templates would name a sprite that is not there.
                             DamagedFile{"DroppedSprite", "Res/Atlas/Widgets.spriteatlas",
                                         [](const std::string& shipped) {
                                             auto index = nlohmann::json::parse(shipped);
                                             index["sprites"].erase("tab_on");
                                             return index.dump();
                                         },
                                         "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#tab_on",
                                         "lacks the sprite 'tab_on'"},
                             DamagedFile{"BrokenIndex", "Res/Atlas/Shop.spriteatlas",
                                         [](const std::string&) { return "{"; },
                                         "Assets/GameMain/Res/Atlas/Shop.spriteatlas#shop_gems"},
                             DamagedFile{"EmptyFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                         [](const std::string&) { return ""; }},
                             DamagedFile{"RandomFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                         [](const std::string& shipped) {
                                             // Keeps the length and replaces the bytes by a fixed
                                             // pattern, so a failure can be repeated: byte 0
                                             // becomes 00 and byte 1 becomes BB.
                                             std::string noise(shipped.size(), 0);
                                             for (std::size_t byte = 0; byte < noise.size(); ++byte)
                                                 noise[byte] = static_cast<char>(byte * 2654435761u >> 13);
                                             return noise;
                                         }},
                             DamagedFile{
                                 "HalfAFont", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                 [](const std::string& shipped) { return shipped.substr(0, shipped.size() / 2); }},
                             DamagedFile{
                                 "FontOneByteShort", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                 [](const std::string& shipped) { return shipped.substr(0, shipped.size() - 1); },
                                 nullptr, "is not a font"},
                             DamagedFile{"FontOfSixteenUnitsToTheEm", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                         WithFontTable("head",
                                                       [](std::string& font, std::size_t table) {
                                                           // The units per em lie 18 bytes into the "head"
                                                           // table. The format permits values from 16 up, so
                                                           // this font keeps to the format's range and has to
                                                           // be refused for how it would look.
                                                           WriteBigEndian16(font, table + 18, 16);
                                                       }),
                                         nullptr, "em high"},
                             DamagedFile{"FontWithoutAdvances", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                         WithAdvances(0), nullptr, "on top of each other"},
                             DamagedFile{"FontOfHugeAdvances", "Res/Fonts/LeagueSpartan-ExtraBold.otf",
                                         WithAdvances(65535), nullptr, "after a letter"},
                             DamagedFile{"FaceOutside", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                                         WithField("face", "../../../../etc/hostname"), nullptr,
                                         "lies outside the assets"},
                             DamagedFile{"FaceFarOutside", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                                         WithField("face", "/etc/hostname"), nullptr, "lies outside the assets"},
                             DamagedFile{"BoldFont", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                                         WithField("embolden", 1e9), nullptr, "embolden"},
                             DamagedFile{"DroppedOutline", "Res/Fonts/MontserratAlternates-Black-11 NewOutline.mat",
                                         WithField("outlineDrop", 1e9), nullptr, "outlineDrop"},
                             DamagedFile{"FaceMissing", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                                         WithField("face", "Missing.otf")},
                             DamagedFile{"HugeFont", "Res/Fonts/MontserratAlternates-Black-11 SDF.asset",
                                         WithField("scale", 1e9)},
                             DamagedFile{"HugeOutline", "Res/Fonts/MontserratAlternates-Black-11 NewOutline.mat",
                                         WithField("outlineWidth", 1e9)},
                             DamagedFile{"EmptySound", "Sounds/WarDrum.ogg", [](const std::string&) { return ""; }},
                             // 46 bytes, which decoded at that rate take 1.5 GB.
                             DamagedFile{"FastSound", "Sounds/WarDrum.ogg",
                                         [](const std::string&) { return Wav(300'000'000, 2); }, nullptr,
                                         "300000000 samples a second"},
                             DamagedFile{"SlowSound", "Sounds/WarDrum.ogg",
                                         [](const std::string&) { return Wav(1, 2); }, nullptr, "1 samples a second"},
                             DamagedFile{"EndlessSound", "Sounds/WarDrum.ogg",
                                         [](const std::string&) { return Wav(8000, 8000 * 601); }, nullptr,
                                         "more than 600 s"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Each page is a small download, and takes 64 MB once decoded.
TEST_F(UpdateTest, AtlasesOfAnUpdatePastWhatItsPicturesMayTakeGiveWayToTheShippedOnes) {
    // One picture serves as the bytes of all six pages. At 4 bytes a pixel it takes 4096 x 4096 x
    // 4 = 67,108,864 bytes once decoded, so the six would come to 384 MB.
    Bitmap(4096, 4096).SavePng(baked.Path() / "large.png");
    const std::string large = Files::Read(baked.Path() / "large.png").value();
    const char* atlases[] = {"BattleBg", "BattleForm", "CardSkillIcon", "Community", "DungeonForm", "Episode"};
    for (const char* name : atlases) {
        const std::string atlas = fmt::format("Assets/GameMain/Res/Atlas/{0}.spriteatlas", name);
        auto index = nlohmann::json::parse(Shipped(atlas.c_str()));
        // Points the first page at a file of its own for each atlas and leaves the sprites as they
        // were. The size in the index agrees with the picture, so the page has no fault but the
        // memory it takes.
        index["pages"][0] = {{"file", fmt::format("{0}-large.png", name)}, {"size", {4096, 4096}}};
        baked.Write(atlas, index.dump());
        baked.Write(fmt::format("Assets/GameMain/Res/Atlas/{0}-large.png", name), large);
    }
    Publish(1, 55);
    ASSERT_TRUE(Update());
    WaitForMainScreen();
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("the update's pictures may take"), HasSubstr("the update's pictures may take")));
}

TEST_F(UpdateTest, WhatTheShippedFilesLackTooIsLeftOutAndTheStartGoesOn) {
    // Works on a copy of the assets, as the shipped ones next to the executable are used by the
    // other tests and must stay whole.
    TempDirectory shipped;
    fs::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets", fs::copy_options::recursive);
    const std::map<std::string, std::string> damaged = {{"Assets/GameMain/Res/Atlas/Widgets-0.png", ""},
                                                        {"Assets/GameMain/Res/Atlas/Shop.spriteatlas", "{"},
                                                        {"Assets/GameMain/Res/Fonts/LeagueSpartan-ExtraBold.otf", ""}};
    for (const auto& [asset, bytes] : damaged) {
        // The file is gone from the shipped copy and comes broken in the release, so there is
        // nothing left to fall back on.
        fs::remove(shipped / asset);
        baked.Write(asset, bytes);
    }
    Publish(1, 55);
    const GameSetup setup{.config = Config(server.Url()), .assetRoot = shipped.Path()};
    Launch(setup);
    ASSERT_TRUE(Finish());
    WaitForMainScreen();
    game.reset();
    // The first start installed the release. The log starts afresh, so that the lines below come
    // from a start that has it in effect from the beginning.
    for (std::vector<std::string>* lines : {&log.lines, &log.warnings, &log.errors})
        lines->clear();

    Launch(setup);
    ASSERT_TRUE(Finish());
    WaitForMainScreen();
    game->Shot(folder / "main.png");
    // One warning for the release's copy and one error for the shipped copy of each of the three.
    // For the font the warning names the descriptor that uses it, and the error the font file
    // itself. The order may vary.
    EXPECT_THAT(log.warnings,
                testing::UnorderedElementsAre(HasSubstr("Widgets.spriteatlas"), HasSubstr("Shop.spriteatlas"),
                                              HasSubstr("MontserratAlternates-Black-11 SDF.asset")));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::UnorderedElementsAre(HasSubstr("Widgets-0.png"), HasSubstr("Shop.spriteatlas"),
                                              HasSubstr("LeagueSpartan-ExtraBold.otf")));
    // A sprite of an atlas that neither side can supply is null, and the start has reached the
    // main screen without it.
    EXPECT_EQ(SpriteLoadManage::Sprite("Shop", "shop_gems"), nullptr);
}

} // namespace
} // namespace Orbek
