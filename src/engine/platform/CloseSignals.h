#pragma once

#include <array>
#include <csignal>

namespace Orbek {

/// The signals that ask the game to close as closing its window does, saving first: an interrupt, a termination, a
/// terminal that hangs up, and the two that are left to users. A quit keeps its core dump.
inline constexpr std::array CloseSignals{SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2};

/// Takes each of `CloseSignals` to `handler` the first time. The same kind again within a second is the same request
/// and is let go; later, it ends the process at once, for a game that no longer answers. A broken pipe is ignored: a
/// log that is read through one must not end the game.
void CatchCloseSignals(void (*handler)(int));

/// Notes the close signals, for as long as it lives, in place of ending the process.
class CloseSignalCatcher {
public:
    CloseSignalCatcher();
    CloseSignalCatcher(const CloseSignalCatcher&) = delete;
    CloseSignalCatcher& operator=(const CloseSignalCatcher&) = delete;
    ~CloseSignalCatcher();

    /// One has come since the catcher was made.
    static bool Caught();

private:
    std::array<struct sigaction, CloseSignals.size()> formerActions{};
};

} // namespace Orbek
