#include "engine/platform/CloseSignals.h"

#include <SDL.h>

#include <atomic>

namespace Orbek {
namespace {

std::atomic<bool> caught = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void Note(int) {
    caught = true;
}

} // namespace

void CatchCloseSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : CloseSignals)
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

CloseSignalCatcher::CloseSignalCatcher() {
    // SDL would turn two of them into a quit event of its own, and leave the others to end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    caught = false;
    for (std::size_t i = 0; i < CloseSignals.size(); ++i)
        sigaction(CloseSignals[i], nullptr, &formerActions[i]);
    CatchCloseSignals(Note);
}

CloseSignalCatcher::~CloseSignalCatcher() {
    for (std::size_t i = 0; i < CloseSignals.size(); ++i)
        sigaction(CloseSignals[i], &formerActions[i], nullptr);
}

bool CloseSignalCatcher::Caught() {
    return caught;
}

} // namespace Orbek
