#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Service.h"

#include <coroutine>
#include <functional>
#include <list>
#include <utility>

namespace Orbek {

/// What a routine waits for. The test is asked once a tick, from the tick after the `co_await` on.
struct Until {
    std::function<bool()> test;
};

Until NextTick();
/// Seconds of scaled time.
Until Seconds(float seconds);
Until UnscaledSeconds(float seconds);

/// A function that pauses with `co_await` on an `Until` or on another routine, and goes on in a later tick.
/// It runs once it is handed to `Routines::Start` or awaited. Take parameters by value: references outlive nothing.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(const Until& condition) {
            ready = condition.test;
            return {};
        }
        struct InnerAwaiter {
            bool finished;
            bool await_ready() const { return finished; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        InnerAwaiter await_transform(Routine inner);

        std::function<bool()> ready;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    /// Runs on if what it waits for has happened, and says whether it has finished.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Runs the routines, in the order they were started.
class Routines : public Service<Routines> {
public:
    /// Runs the routine up to its first wait before returning. It is dropped where it stands when `lifetime` ends.
    static void Start(Lifetime lifetime, Routine routine);

    void Update();

private:
    struct Running {
        Lifetime lifetime;
        Routine routine;
    };

    std::list<Running> running;
};

} // namespace Orbek
