/*
 * Lets launched games crash and reads the report each leaves in the test folder. The crash happens
 * in a child process, so the parent can learn of it only through the exit state, the error output
 * and the file, which report() reads afresh on every call.
 */
#include "engine/platform/Files.h"
#include "services/backends/LocalCrashReports.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Orbek {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using CrashReportTest = GameTest;

TEST_F(CrashReportTest, ACrashLeavesAReportWithAStackTraceAndStillFails) {
    const auto report = [this] { return Files::Read(folder / LocalCrashReports::ReportFile).value_or(""); };
    EXPECT_DEATH((Launch(), std::raise(SIGSEGV)), "There is a report in");
    EXPECT_THAT(report(), AllOf(HasSubstr("Fatal signal: Segmentation fault"), HasSubstr("Stack trace:\n"),
                                HasSubstr("testing")));

    const auto escape = [] { throw std::logic_error("nobody catches this"); };
    // An exception that leaves a noexcept function ends in std::terminate, so the test framework
    // cannot catch it first and the process dies by SIGABRT.
    EXPECT_EXIT((Launch(), [&]() noexcept { std::function<void()>{escape}(); }()), testing::KilledBySignal(SIGABRT),
                "");
    EXPECT_THAT(report(), AllOf(HasSubstr("Unhandled exception: nobody catches this"), HasSubstr("Stack trace:\n")));

    // A link in its place is replaced rather than written through, even where the older report cannot be kept.
    const auto other = folder.Write("other", "another's\n");
    const std::string older = std::string(LocalCrashReports::ReportFile) + ".old";
    std::filesystem::remove(folder / older);
    // Writing below the .old path makes it a directory with content, which a plain file cannot be
    // renamed onto.
    folder.Write(older + "/kept", "");
    std::filesystem::remove(folder / LocalCrashReports::ReportFile);
    std::filesystem::create_symlink(other, folder / LocalCrashReports::ReportFile);
    EXPECT_DEATH((Launch(), std::raise(SIGSEGV)), "There is a report in");
    EXPECT_EQ(Files::Read(other), "another's\n");
    EXPECT_THAT(report(), HasSubstr("Fatal signal: Segmentation fault"));
}

} // namespace
} // namespace Orbek
