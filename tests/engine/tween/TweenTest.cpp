/*
 * Checks the easing curves, and then tweens played on a node through simulated time. The fixture's
 * count callback records when, or whether, a chain reaches a given step. Each tween is played with
 * a lifetime, and several tests end that lifetime early to see that the chain falls silent.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace Orbek {
namespace {

class TweenTest : public EngineTest {
protected:
    Node& node = Node::Create("icon");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(EaseTest, CurvesRunFromZeroToOneWithoutAJump) {
    // Relies on the enumerators from InSine to OutBounce being consecutive; a curve placed outside
    // them is not tested.
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.02f) << index;
    }
    EXPECT_FLOAT_EQ(Evaluate(*ParseEase("OutQuad"), 0.5f), 0.75f);
    EXPECT_GT(Evaluate(*ParseEase("OutBack"), 0.6f), 1.0f);
    EXPECT_EQ(ParseEase("OutBounce"), Ease::OutBounce);
    EXPECT_FALSE(ParseEase("Wobble"));
}

TEST_F(TweenTest, EachStepStartsFromWhereTheLastOneEnded) {
    // The move starts together with the first scale at 0.5 s and ends at 2.5 s, and the longer of
    // the two holds back the next step. The last scale therefore runs from 2.5 to 3.5 s, followed
    // by the call.
    Tween::Wait(0.5f)
        .Then(Tween::Scale(node, 3, 1))
        .With(Tween::LocalMove(node, {10, 0}, 2, Ease::Linear))
        .Then(Tween::Scale(node, 1, 1, Ease::Linear))
        .Then(count)
        .Play(node.WhileActive());

    Wait(1);
    // Halfway through its second the default ease has covered 0.75 of the way from 1 to 3, giving
    // 2.5. The linear move has done a quarter of its 10.
    EXPECT_NEAR(node.LocalScale().x, 2.5f, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    Wait(2);
    EXPECT_NEAR(node.LocalScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(node.LocalPosition().x, 10.0f);
    // Half a second is left, which is 30 ticks, so the call must come on the last of them.
    Tick(29);
    EXPECT_EQ(calls, 0);
    Tick();
    EXPECT_EQ(calls, 1);
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    int value = -1;
    Time::SetScale(0);
    // Even a wait of no length does not finish while scaled time stands still.
    Tween::Wait(0).Then(count).Play(node.WhileActive());
    Tween::IntValue(0, 40, 1, [&](int now) { value = now; }).Unscaled().Play(node.WhileActive());
    Wait(1);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AStoppedTweenMakesNoFurtherCalls) {
    Node& other = Node::Create("other");
    Tween::Wait(1).Then(count).Play(other.WhileActive());
    Tween::Wait(1).Then(count).Id("spin").Play(node.WhileActive());
    const TweenHandle handle = Tween::Wait(1).Then(count).Play(node.WhileActive());
    // This chain ends its own lifetime from inside a step, so the step after it must not run.
    Tween::Wait(1).Then([&] { node.SetActive(false); }).Then(count).Play(node.WhileActive());
    Wait(0.5f);

    other.SetActive(false);
    // Showing the node again must not revive the tween that hiding it stopped.
    other.SetActive(true);
    Tween::Kill("spin");
    EXPECT_TRUE(handle.IsPlaying());
    handle.Kill();
    EXPECT_FALSE(handle.IsPlaying());
    Wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, OutlivesADestroyedTarget) {
    // Nothing ties this chain to the node, so it keeps its timing after the node is gone, and even
    // the scale that begins later passes without a target.
    Tween::Move(node, {5, 5}, 1).Then(Tween::Scale(node, 2, 1)).Then(count).Play(Lifetime::Forever());
    Tick();
    node.Destroy();
    Wait(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Orbek
