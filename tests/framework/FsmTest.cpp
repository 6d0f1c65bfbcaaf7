/*
 * Runs a machine of two states in which Walking changes to Resting on its first update. Each state
 * writes to the journal when it is entered, updated or left, so the order of the calls can be
 * compared. The owner, a Walker, carries a hook that lets a test interfere just before the change.
 */
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Walker {
    std::function<void()> beforeChange;
};

struct Resting;

struct Walking : FsmState<Walker> {
    void OnEnter(Fsm<Walker>&) override { FrameworkTest::Note("walk"); }
    void OnUpdate(Fsm<Walker>& fsm, float, float) override;
    void OnLeave(Fsm<Walker>&, bool isShutdown) override { FrameworkTest::Note(isShutdown ? "ended" : "stop"); }
};

struct Resting : FsmState<Walker> {
    void OnEnter(Fsm<Walker>&) override { FrameworkTest::Note("rest"); }
    void OnUpdate(Fsm<Walker>&, float, float) override { FrameworkTest::Note("resting"); }
};

// Defined after Resting so that the type is complete for ChangeState. The hook may destroy the
// machine, and ChangeState is still called afterwards; it must then do nothing.
void Walking::OnUpdate(Fsm<Walker>& fsm, float, float) {
    if (fsm.GetOwner().beforeChange)
        fsm.GetOwner().beforeChange();
    fsm.ChangeState<Resting>();
}

class FsmTest : public FrameworkTest {
protected:
    FsmTest() { fsm.Start<Walking>(); }

    Walker walker;
    // Declared after walker, which it takes as owner. The machine stands still until the
    // constructor body calls Start.
    Fsm<Walker>& fsm = framework->fsm.CreateFsm<Walker, Walking, Resting>(walker);
};

TEST_F(FsmTest, ANewStateEntersAtOnceAndUpdatesFromTheNextTick) {
    Tick();
    // "rest" comes in the same tick as "stop", but "resting" does not: the new state waits a tick
    // for its update.
    EXPECT_THAT(Journal(), ElementsAre("walk", "stop", "rest"));
    EXPECT_TRUE(fsm.IsIn<Resting>());
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("resting"));
}

TEST_F(FsmTest, AMachineDestroyedFromItsOwnStateGoesNoFurther) {
    walker.beforeChange = [&] { framework->fsm.DestroyFsm(fsm); };
    Tick(3);
    // "ended" instead of "stop" shows that destruction passes isShutdown as true, and the missing
    // "rest" that the change was ignored.
    EXPECT_THAT(Journal(), ElementsAre("walk", "ended"));
}

} // namespace
} // namespace Orbek
