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
    EXPECT_EXIT((Launch(), [&]() noexcept { std::function<void()>{escape}(); }()), testing::KilledBySignal(SIGABRT),
                "");
    EXPECT_THAT(report(), AllOf(HasSubstr("Unhandled exception: nobody catches this"), HasSubstr("Stack trace:\n")));
}

} // namespace
} // namespace Orbek
