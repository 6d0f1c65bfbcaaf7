/*
 * Drives coroutines by polling: a `co_await` leaves a test in the promise's `ready`, and `Advance`
 * resumes the frame once that test holds. An awaited routine becomes such a test itself, so one
 * list entry carries a whole nest.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace Orbek {
namespace {

/// Keeps a wait of a whole number of ticks from running one over through rounding.
constexpr double Slack = 1e-4;

} // namespace

Until NextTick() {
    return {[tick = Time::TickCount()] { return Time::TickCount() > tick; }};
}

Until Seconds(float seconds) {
    return {[end = Time::Elapsed() + seconds - Slack] { return Time::Elapsed() >= end; }};
}

Until UnscaledSeconds(float seconds) {
    return {[end = Time::UnscaledElapsed() + seconds - Slack] { return Time::UnscaledElapsed() >= end; }};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine inner) {
    if (inner.Advance())
        return {true};
    // `std::function` needs a copyable callable and a Routine can only be moved, hence the shared
    // pointer.
    ready = [routine = std::make_shared<Routine>(std::move(inner))] { return routine->Advance(); };
    return {false};
}

bool Routine::Advance() {
    auto& ready = frame.promise().ready;
    if (ready && !ready())
        return false;
    // Cleared before resuming, because the body sets its next test while it runs.
    ready = nullptr;
    frame.resume();
    return frame.done();
}

void Routines::Start(Lifetime lifetime, Routine routine) {
    if (lifetime.Alive() && !routine.Advance())
        Get().running.push_back({std::move(lifetime), std::move(routine)});
}

void Routines::Update() {
    auto entry = running.begin();
    // The count is taken beforehand, so routines started during this pass, appended at the back,
    // wait for the next one.
    for (std::size_t left = running.size(); left > 0; --left) {
        const bool over = !entry->lifetime.Alive() || entry->routine.Advance();
        entry = over ? running.erase(entry) : std::next(entry);
    }
}

} // namespace Orbek
