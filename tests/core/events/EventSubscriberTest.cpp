/*
 * Checks that a subscriber held as a member ties handlers to the life of their owner. Fired events
 * wait for the next tick, so an owner can vanish between the firing and the delivery.
 */
#include "core/events/EventSubscriber.h"
#include "core/events/PlayerEvents.h"
#include "framework/FrameworkException.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

struct Cell {
    void OnGems(const PlayerDiamondChangeEventArgs& e) { FrameworkTest::Note(std::to_string(e.CurrentDiamond)); }
    void Refresh() { FrameworkTest::Note("refresh"); }

    // Being a member, it is destroyed with the Cell, which is what ends the subscriptions.
    EventSubscriber events;
};

using EventSubscriberTest = FrameworkTest;

TEST_F(EventSubscriberTest, NoHandlerRunsOnceItsOwnerIsGoneEvenForEventsAlreadyFired) {
    std::optional<Cell> cell(std::in_place);
    cell->events.Subscribe(&*cell, &Cell::OnGems);
    cell->events.Subscribe<PlayerCoinChangeEventArgs>(&*cell, &Cell::Refresh);
    framework->event.Fire<PlayerDiamondChangeEventArgs>(this, 1, 7);
    framework->event.Fire<PlayerCoinChangeEventArgs>(this);
    Tick();
    // Still queued when the cell is reset, so a second "refresh" in the journal would mean a call
    // into a destroyed object.
    framework->event.Fire<PlayerCoinChangeEventArgs>(this);
    cell.reset();
    Tick();
    EXPECT_THAT(Journal(), testing::ElementsAre("7", "refresh"));
}

TEST_F(EventSubscriberTest, RefusesANullHandlerAndOneItDoesNotHold) {
    Cell cell;
    // Value-initialising the member pointer type gives a null pointer of the right signature.
    EXPECT_THROW(cell.events.Subscribe(&cell, decltype (&Cell::OnGems)()), FrameworkException);
    cell.events.Subscribe(&cell, &Cell::OnGems);
    cell.events.UnSubscribe(&cell, &Cell::OnGems);
    EXPECT_THROW(cell.events.UnSubscribe(&cell, &Cell::OnGems), FrameworkException);
}

} // namespace
} // namespace Orbek
