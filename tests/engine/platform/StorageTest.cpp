/*
 * Checks that files of the game are written whole, to the right place and with failures told. The
 * tests cover replacing a file through a temporary copy, bounded reading, the key-value store, the
 * log that rotates at a limit, the locked data directory and the settings with their overrides.
 * The fixture gives a folder of its own, a capture of the log and a list of things that may stand
 * where a file is expected. Two tests put these under the name about to be written and then check
 * that an unrelated file was not touched.
 */
#include "engine/platform/CappedFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/StartupError.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

namespace Orbek {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    TempDirectory folder;
    LogCapture log;
    // Written through the folder, which therefore has to be declared above it.
    const fs::path other = folder.Write("unrelated", "another's\n");

    struct InPlaceOfAFile {
        const char* name;
        std::function<void(const fs::path& file)> make;
    };
    /// What may stand under a name where the game expects a file of its own, or nothing. None of them may take the
    /// game's bytes: not `other`, nor a file made at "nowhere".
    std::vector<InPlaceOfAFile> InPlaceOfAFiles() const {
        // The makers capture the fixture by reference and need a free name: creating a link or a
        // folder where something else stands fails. So the loops that use them clean up between
        // rounds.
        return {
            {"a link to another file", [&](const fs::path& file) { fs::create_symlink(other, file); }},
            {"a link to nowhere", [&](const fs::path& file) { fs::create_symlink(folder / "nowhere", file); }},
            {"a second name of another file", [&](const fs::path& file) { fs::create_hard_link(other, file); }},
            {"an empty folder", [&](const fs::path& file) { fs::create_directory(file); }},
            {"a pipe", [&](const fs::path& file) { mkfifo(file.c_str(), 0644); }},
        };
    }
    void ExpectNoOtherFileWritten() const {
        EXPECT_EQ(Files::Read(other), "another's\n");
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
    }
};

TEST_F(StorageTest, ReplacingKeepsTheOldFileUnderItsSecondName) {
    // Replace returns an error code, so false means that it worked. With no old file there is
    // nothing to keep, and the second name must not appear.
    EXPECT_FALSE(Files::Replace(folder / "save", "one", folder / "previous"));
    EXPECT_FALSE(fs::exists(folder / "previous"));
    EXPECT_FALSE(Files::Replace(folder / "save", "two", folder / "previous"));
    EXPECT_EQ(Files::Read(folder / "save"), "two");
    EXPECT_EQ(Files::Read(folder / "previous"), "one");
}

TEST_F(StorageTest, AReadUpToALimitTakesAFileOfThatLengthWholeAndALongerOneOnlyAByteFurther) {
    const std::string bytes(200'000, 'x');
    folder.Write("file", bytes);
    EXPECT_EQ(Files::ReadUpTo(folder / "file", 200'000), bytes);
    // The one byte beyond the limit is how a caller tells a longer file from one that just fits,
    // without reading the rest. With a limit of 0 that byte is all that comes back.
    EXPECT_EQ(Files::ReadUpTo(folder / "file", 70'000), bytes.substr(0, 70'001));
    EXPECT_EQ(Files::ReadUpTo(folder / "file", 0), "x");
    EXPECT_EQ(Files::ReadUpTo(folder / "missing", 10), std::nullopt);
    EXPECT_EQ(Files::ReadUpTo(folder.Path(), 10), std::nullopt);
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFileWhole) {
    folder.Write("save", "old");
    {
        const FullDisk full;
        // The disk is full only inside this block, so the checks below run under ordinary
        // conditions. They show that the failed copy was removed and the old file never opened for
        // writing.
        EXPECT_EQ(Files::Replace(folder / "save", "new"), std::errc::file_too_large);
    }
    EXPECT_EQ(Files::Read(folder / "save"), "old");
    EXPECT_FALSE(fs::exists(folder / "save.tmp"));
}

// Whatever stands under the name that a new copy is written to, the copy goes into a file of its own, and nothing waits
// for a reader.
TEST_F(StorageTest, AFileIsReplacedThroughAFreshFileWhateverHoldsTheNameOfTheNewCopy) {
    for (const auto& [name, make] : InPlaceOfAFiles()) {
        SCOPED_TRACE(name);
        const fs::path save = folder / "save";
        make(folder / "save.tmp");
        // A reader on the pipe, so that writing into it would not hang the test but go to the pipe.
        const FileDescriptor reader(open((folder / "save.tmp").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        EXPECT_FALSE(Files::Replace(save, "new", folder / "previous"));
        // The status of the name itself is asked for, since following a link to a regular file
        // would let the link pass as one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        EXPECT_EQ(Files::Read(save), "new");
        // A plain exists follows links and would call a link to nowhere absent, so this asks
        // whether the name itself is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.tmp")));
        ExpectNoOtherFileWritten();
        // Leaves both names free for the next round. Removing a name that does not exist is not an
        // error, which matters as there was no old save to keep.
        fs::remove(save);
        fs::remove(folder / "previous");
    }
}

TEST_F(StorageTest, ValuesSurviveARestartAndADamagedStoreIsSetAside) {
    const DataDirectory directory(folder.Path());
    {
        // The store is destroyed at the end of the block, so the one opened next can know the
        // values only from the file.
        KeyValueFile store(folder / "values.json");
        store.SetBool("flag", true);
        store.SetFloat("volume", 0.25f);
        store.SetString("day", "20260310");
    }
    {
        const KeyValueFile store(folder / "values.json");
        EXPECT_TRUE(store.GetBool("flag"));
        EXPECT_EQ(store.GetFloat("volume"), 0.25f);
        EXPECT_EQ(store.GetString("day"), "20260310");
        // A value of another type gives the fallback: the text is made of digits, yet it is not
        // turned into a number.
        EXPECT_EQ(store.GetInt("day", 7), 7);
    }
    // The first text has 11 characters, so it ends at column 12. The last is 1048577 spaces, a
    // single byte over the limit of 1048576.
    const std::pair<std::string, const char*> damaged[] = {
        {"{\"flag\": tr", "line 1, column 12: the text ends too early"},
        {"[]", "not a JSON object"},
        {std::string((1 << 20) + 1, ' '), "longer than 1048576 bytes"},
    };
    for (const auto& [text, reason] : damaged) {
        folder.Write("values.json", text);
        EXPECT_FALSE(KeyValueFile(folder / "values.json").HasKey("flag"));
        EXPECT_EQ(Files::Read(folder / "values.json.damaged"), text);
        // Taking the errors out empties the list, so the next round sees only its own.
        EXPECT_THAT(std::exchange(log.errors, {}),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("set aside"), testing::HasSubstr(reason))));
        fs::remove(folder / "values.json.damaged");
    }
}

TEST_F(StorageTest, AStoreThatCannotBeOpenedIsLeftAsItIsAndNotWrittenOver) {
    const DataDirectory directory(folder.Path());
    // Opening a pipe to read waits for a writer unless told not to. A store that opened whatever
    // it found would hang here.
    ASSERT_EQ(mkfifo((folder / "values.json").c_str(), 0600), 0);
    {
        KeyValueFile store(folder / "values.json");
        store.SetBool("flag", true);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "values.json"));
    EXPECT_FALSE(fs::exists(folder / "values.json.damaged"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be read (it is not a regular file)")));
}

TEST_F(StorageTest, ALogNeverOutgrowsItsLimit) {
    // Line n is 2n characters and a line break. From n = 50, with 101 bytes, a single line is
    // longer than the whole limit, so the loop tries both lines that fit and lines that never can.
    CappedFile file(folder / "log", 100);
    for (int line = 0; line < 100; ++line)
        file.AppendLine(std::string(static_cast<std::size_t>(line) * 2, 'x'));
    file.AppendLine("last");
    EXPECT_EQ(Files::Read(folder / "log"), "last\n");
    EXPECT_LE(fs::file_size(folder / "log.old"), 100u);
}

TEST_F(StorageTest, ALogWritesOnlyToAFileOfItsOwnAndPutsOneInPlaceOfALinkAFolderOrAPipe) {
    for (const auto& [name, make] : InPlaceOfAFiles()) {
        SCOPED_TRACE(name);
        const fs::path log = folder / "log";
        fs::remove(log);
        make(log);
        EXPECT_TRUE(CappedFile(log).AppendLine("line"));
        EXPECT_EQ(Files::Read(log), "line\n");
        ExpectNoOtherFileWritten();
    }
}

TEST_F(StorageTest, ALogThatCannotBeWrittenOrRotatedSaysSoOnceOnStandardError) {
    // A file inside makes this a folder that is not empty, unlike the one in the test above, so it
    // cannot simply be removed to make room for the log.
    folder.Write("log/kept", "");
    testing::internal::CaptureStderr();
    CappedFile log(folder / "log");
    EXPECT_FALSE(log.AppendLine("one"));
    EXPECT_FALSE(log.AppendLine("two"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("orbek: cannot write to {}: Is a directory\n", (folder / "log").string()));

    // The folder with a file in it holds the name that older lines are moved to, so rotation
    // fails.
    folder.Write("small.old/kept", "");
    testing::internal::CaptureStderr();
    CappedFile small(folder / "small", 10);
    // With their line breaks the first two lines take 6 + 4 = 10 bytes and just fit. The third and
    // the fourth each overflow, and though the older lines cannot be kept, the new one is still
    // written.
    for (const char* line : {"12345", "678", "abcde", "fghij"})
        EXPECT_TRUE(small.AppendLine(line));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("orbek: cannot keep the older lines"));
    EXPECT_EQ(Files::Read(folder / "small"), "fghij\n");
}

TEST_F(StorageTest, ADataDirectoryThatCannotBeMadeStopsTheStart) {
    // The parent is a regular file, so no folder can be made below it.
    EXPECT_THROW(DataDirectory(folder.Write("file", "") / "below"), StartupError);
}

// A second copy may hold the folder that was moved or linked in place of the one that this copy locked.
TEST_F(StorageTest, NothingIsStoredInAFolderThatTookTheLockedOnesPlaceUntilItIsBack) {
    const fs::path data = folder / "data";
    const DataDirectory directory(data);
    fs::rename(data, folder / "moved");
    fs::create_directory(folder / "other");
    fs::create_directory_symlink(folder / "other", data);
    EXPECT_FALSE(DataDirectory::Store(DataDirectory::File("player.es3"), "mine"));
    EXPECT_FALSE(fs::exists(folder / "other/player.es3"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::HasSubstr("another folder has taken its place since the game started")));

    // Removing a link to a folder takes away the link alone. With the locked folder back under its
    // name, storing works again without a new DataDirectory.
    fs::remove(data);
    fs::rename(folder / "moved", data);
    EXPECT_TRUE(DataDirectory::Store(DataDirectory::File("player.es3"), "mine"));
    EXPECT_EQ(Files::Read(data / "player.es3"), "mine");
}

TEST_F(StorageTest, OverridesMustMatchAShippedSetting) {
    const fs::path shipped = folder.Write("shipped.json", R"({"url": "", "mode": "package", "debug": false})");
    // In order: a key that was not shipped, text for a flag, a number for text, an array in place
    // of an object, and JSON cut short.
    for (const char* text : {R"({"ulr": "x"})", R"({"debug": "yes"})", R"({"url": 1})", "[]", "{"})
        EXPECT_THROW(Deployment(shipped, folder.Write("bad.json", text)), StartupError) << text;

    const Deployment deployment(shipped, folder.Write("good.json", R"({"debug": true})"));
    // The override replaces only the setting that it names, and the mode below still comes from
    // the shipped file.
    EXPECT_TRUE(Deployment::Flag("debug"));
    EXPECT_EQ(Deployment::Text("mode"), "package");
}

} // namespace
} // namespace Orbek
