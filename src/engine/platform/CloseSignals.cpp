#include "engine/platform/CloseSignals.h"

#include <SDL.h>

#include <time.h>

#include <atomic>
#include <cstdint>

namespace Orbek {
namespace {

/// A terminal that closes hangs up twice, by itself and through its shell, a fraction of a millisecond apart; a
/// player who insists takes longer than this.
constexpr std::int64_t SameRequestNanoseconds = 1'000'000'000;

std::atomic<bool> caught = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");
std::atomic<void (*)(int)> closeHandler = nullptr;
/// When each of `CloseSignals` first came, on the monotonic clock; 0 until then.
std::array<std::atomic<std::int64_t>, CloseSignals.size()> firstCame{};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void Note(int) {
    caught = true;
}

/// Never 0, which stands for none yet.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec + 1;
}

void OnCloseSignal(int signal) {
    std::size_t kind = 0;
    while (kind + 1 < CloseSignals.size() && CloseSignals[kind] != signal)
        ++kind;
    const std::int64_t now = MonotonicNanoseconds();
    std::int64_t first = 0;
    if (firstCame[kind].compare_exchange_strong(first, now)) {
        closeHandler.load()(signal);
    } else if (now - first >= SameRequestNanoseconds) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

void CatchCloseSignals(void (*handler)(int)) {
    closeHandler = handler;
    for (auto& came : firstCame)
        came = 0;
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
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
