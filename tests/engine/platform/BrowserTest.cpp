/*
 * Checks which addresses are handed to the desktop's opener, in what form, and how a failure to
 * open is told. The first test puts a function in the opener's place, while the others run the
 * real one against shell scripts named xdg-open that are found through a changed PATH. A failure
 * shows in two ways, a warning in the log and a signal, and the tests count both. PATH belongs to
 * the whole process, so it is put back right after the opener has been started.
 */
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Orbek {
namespace {

TEST(BrowserTest, OnlyWebAddressesReachTheOpenerEachWholeAndUntouched) {
    std::vector<std::string> opened;
    const Browser browser([&](const std::string& address) {
        opened.push_back(address);
        return 0;
    });
    int unopened = 0;
    const LifetimeSource listening;
    Browser::Unopened().Connect(listening.Get(), [&] { ++unopened; });
    const LogCapture log;
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://example.com/a b;$(reboot)"})
        Browser::Open(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a b;$(reboot)"));
    // A refused address is a page that cannot be opened, said on the screen as any other.
    EXPECT_EQ(unopened, 2);
    EXPECT_THAT(log.warnings,
                testing::ElementsAre("Page '--help' can not be opened: it is not a web address.",
                                     "Page 'file:///etc/passwd' can not be opened: it is not a web address."));
}

TEST(BrowserTest, TheDesktopsOpenerGetsTheAddressAsItsOnlyArgument) {
    // Stands in for the desktop's opener, and writes down how many arguments it got and the first.
    constexpr const char* Opener = R"(#!/bin/sh
printf '%s\n%s\n' "$#" "$1" > '{0}.tmp'
mv '{0}.tmp' '{0}'
)";
    const TempDirectory folder;
    const auto given = folder / "given";
    // The script writes to a temporary name and renames it, so the file of results appears whole
    // or not at all.
    const auto opener = folder.Write("xdg-open", fmt::format(Opener, given.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string formerPath = std::getenv("PATH");
    // The folder goes in front of the former PATH rather than in its place, because the script
    // still has to find mv.
    setenv("PATH", (folder.Path().string() + ":" + formerPath).c_str(), 1);

    // Full of what a shell would act on: spaces, quotes, a semicolon, a pipe and substitutions.
    // Passed through a shell, it would be split or run, and the count or the text would differ.
    const std::string address = "https://example.com/?a=1&b=2 3;echo 'x' \"$(id)\"`id`|cat";
    const pid_t process = Browser::SystemOpener(address);
    setenv("PATH", formerPath.c_str(), 1);
    // The script has to end before its file is read.
    waitpid(process, nullptr, 0);
    EXPECT_EQ(Files::Read(given), "1\n" + address + "\n");
}

TEST(BrowserTest, APageThatCannotBeShownIsAWarningAndIsToldOfWhateverTheReason) {
    const TempDirectory folder;
    // An empty folder as the whole PATH makes the search for the opener fail.
    std::filesystem::create_directory(folder / "nothing");
    const auto failing = folder.Write("failing/xdg-open", "#!/bin/sh\nexit 3\n");
    // In a shell $$ is its own process id, so the script ends itself by a signal and not with a
    // code.
    const auto killed = folder.Write("killed/xdg-open", "#!/bin/sh\nkill -9 $$\n");
    for (const auto& opener : {failing, killed})
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const struct {
        const char* openers;
        const char* reason;
    } cases[] = {
        {"nothing", "xdg-open cannot be run: No such file or directory"},
        {"failing", "its opener ended with code 3"},
        {"killed", "its opener was ended by signal 9"},
    };
    Browser browser(Browser::SystemOpener);
    int told = 0;
    const LifetimeSource listening;
    Browser::Unopened().Connect(listening.Get(), [&] { ++told; });
    const std::string formerPath = std::getenv("PATH");
    for (const auto& [openers, reason] : cases) {
        SCOPED_TRACE(openers);
        const LogCapture log;
        told = 0;
        setenv("PATH", (folder / openers).c_str(), 1);
        Browser::Open("https://example.com/terms");
        setenv("PATH", formerPath.c_str(), 1);
        // The opener runs as a process of its own, so its end is noticed only in a later update.
        // Polling stops at the first notice, and the count after it shows that there was just one.
        EXPECT_TRUE(Eventually([&] {
            browser.Update();
            return told > 0;
        }));
        EXPECT_EQ(told, 1);
        EXPECT_THAT(log.warnings, testing::ElementsAre("Page 'https://example.com/terms' can not be opened: " +
                                                       std::string(reason) + "."));
    }
}

} // namespace
} // namespace Orbek
