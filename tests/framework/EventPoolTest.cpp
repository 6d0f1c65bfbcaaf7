/*
 * Checks how the event pool queues and delivers events, using two listeners that write to the
 * journal. Fire only queues; handlers run during Tick, in the order of firing and, for one event,
 * in the order of subscription. The hook in a listener lets a test fire, unsubscribe or throw from
 * inside a handler while the pool is delivering.
 */
#include "framework/FrameworkException.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PingEventArgs : GameEvent<PingEventArgs> {
    int Number;
};

struct PongEventArgs : GameEvent<PongEventArgs> {};

struct Listener {
    void OnPing(const PingEventArgs& e) {
        FrameworkTest::Note(name + std::to_string(e.Number));
        // The journal entry is written before the hook runs, so a hook that throws still leaves a
        // trace that the handler was reached.
        if (then)
            then();
    }
    void OnPong() { FrameworkTest::Note(name + " pong"); }

    // Builds a new handler on each call. That is enough to unsubscribe, because handlers compare
    // by object and method.
    EventHandler Ping() { return EventHandler::Bind(this, &Listener::OnPing); }

    std::string name;
    std::function<void()> then{};
};

class EventPoolTest : public FrameworkTest {
protected:
    EventPoolTest() {
        events.Subscribe(a.Ping());
        events.Subscribe(b.Ping());
    }

    EventPool& events = framework->event;
    Listener a{"a"};
    Listener b{"b"};
};

TEST_F(EventPoolTest, DeliversLaterInFiringOrderAndThoseFiredByHandlersInTheSameTick) {
    events.Subscribe(EventHandler::Bind<PongEventArgs>(&b, &Listener::OnPong));
    // Each ping makes a fire a pong. Both pongs join the end of the queue, behind ping 2, and are
    // still delivered in this Tick.
    a.then = [&] { events.Fire<PongEventArgs>(this); };
    events.Fire<PingEventArgs>(this, 1);
    events.Fire(this, PingEventArgs::Create(2));
    EXPECT_THAT(Journal(), IsEmpty());

    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a1", "b1", "a2", "b2", "b pong", "b pong"));
}

TEST_F(EventPoolTest, HandlersAreEqualByObjectAndMethod) {
    EXPECT_THROW(events.Subscribe(a.Ping()), FrameworkException);
    events.Fire<PingEventArgs>(this, 1);
    // The event is already queued, but a no longer gets it: the subscribers are those at delivery,
    // not at firing.
    events.Unsubscribe(a.Ping());
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("b1"));
}

TEST_F(EventPoolTest, AHandlerMayChangeTheSubscriptionsOfTheEventItHandles) {
    // During event 1, b is removed before its turn and must not be called, while a is removed and
    // added again and must not be called twice.
    a.then = [&] {
        events.Unsubscribe(b.Ping());
        events.Unsubscribe(a.Ping());
        events.Subscribe(a.Ping());
    };
    events.Fire<PingEventArgs>(this, 1);
    events.Fire<PingEventArgs>(this, 2);
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a1", "a2"));
}

TEST_F(EventPoolTest, AHandlerThatThrowsIsReportedAndStopsNoOther) {
    a.then = [] { throw std::runtime_error("broken"); };
    events.Fire<PingEventArgs>(this, 1);
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a1", "b1"));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace Orbek
