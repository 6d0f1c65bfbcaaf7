#include "engine/platform/CloseSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Orbek {
namespace {

// A terminal that closes hangs up twice, by itself and through its shell, a fraction of a millisecond apart.
TEST(CloseSignalsTest, TheSameSignalTwiceInARowIsOneRequestToClose) {
    for (const int signal : CloseSignals) {
        SCOPED_TRACE(sigdescr_np(signal));
        EXPECT_EXIT(
            [signal] {
                const CloseSignalCatcher catcher;
                std::raise(signal);
                std::raise(signal);
                std::exit(CloseSignalCatcher::Caught() ? 0 : 1);
            }(),
            testing::ExitedWithCode(0), "");
    }
}

TEST(CloseSignalsTest, TheSameSignalOnceMoreAfterAMomentEndsAGameThatHasNotClosed) {
    EXPECT_EXIT(
        [] {
            const CloseSignalCatcher catcher;
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            std::raise(SIGTERM);
            std::exit(0);
        }(),
        testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace Orbek
