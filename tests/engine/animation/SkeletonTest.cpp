/*
 * Plays a small two-bone figure and checks its events, its poses and the nodes that follow them.
 * The fixture bakes a node with a SkeletonRenderer and a child that follows the hand, and collects
 * event names and completions in one list, so their order can be compared. Tests start an
 * animation, let time pass with Wait or Tick, then look at that list or at a position. Steps that
 * span many laps, and listeners that interrupt playback, are covered too.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "support/EngineTest.h"
#include "support/InlineContent.h"

#include <limits>

namespace Orbek {
namespace {

using Names = std::vector<std::string>;

// The hand sits 100 to the right of the body, so turning the body by 90 degrees puts it at y 100,
// and scaling the body moves it outwards.
constexpr std::string_view Figure = R"({
    "bones": [{"name": "body"}, {"name": "hand", "parent": "body", "pos": [100, 0]}],
    "animations": {
        "swing": {"duration": 1, "bones": {"body": {"angle": [[0, 0], [1, 180]]}},
                  "events": [[0, "start"], [0.5, "hit"], [1, "end"]]},
        "grow": {"duration": 1, "bones": {"body": {"scale": [[0, 1], [0.5, 3, "InQuad"], [1, 1]]}}}
    }})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        ProvideAsset(folder.Path(), "figure", Figure);
        node = &InstantiateBaked(R"({
            "components": [{"type": "SkeletonRenderer", "properties": {"skeleton": "figure"}}],
            "children": [{"name": "ring", "components": [{"type": "BoneFollower", "properties": {"bone": "hand"}}]}]})");
        skeleton = node->GetComponent<SkeletonRenderer>();
        skeleton->onEvent.Connect(node->WhileAlive(), [this](auto&, auto& name) { heard.push_back(name); });
        skeleton->onComplete.Connect(node->WhileAlive(), [this](auto&) { heard.push_back("complete"); });
    }

    // In world units, where 100 units of the skeleton make 1.
    Vec2 Hand() const { return node->Find("ring")->WorldPosition(); }

    Node* node;
    SkeletonRenderer* skeleton;
    Names heard;
};

TEST_F(SkeletonTest, KeepsAnimationsInTheOrderOfTheFile) {
    // Sorting by name, as a plain JSON object does, would put "grow" first.
    EXPECT_EQ(skeleton->Data().animations.front().name, "swing");
}

TEST_F(SkeletonTest, AnnouncesEverythingOnceAtAnySpeed) {
    for (const float speed : {1.0f, 4.5f, 37.0f, 1000.0f}) {
        heard.clear();
        skeleton->Play("swing", {.timeScale = speed});
        Wait(2);
        EXPECT_EQ(heard, (Names{"start", "hit", "end", "complete"})) << speed;

        heard.clear();
        skeleton->Play("swing", {.loop = true, .timeScale = speed});
        Tick(61);
        // The odd tick keeps the end of the run away from the end of a lap. At speed 4.5, 61 ticks
        // make 4.575 laps: four complete, and a fifth has started.
        const auto passes = static_cast<int>(speed * 61 / 60);
        EXPECT_EQ(std::ranges::count(heard, "complete"), passes) << speed;
        EXPECT_EQ(std::ranges::count(heard, "start"), passes + 1) << speed;
    }
}

// A blade of a huge attack speed stopped the game in its first swing: a lap no longer shortened the step.
TEST_F(SkeletonTest, ALoopGoesRoundAFewHundredTimesInAStepAtMostAndPlaysOn) {
    // Even the slowest of these asks for about 1667 laps in a tick, so the limit of 256 decides in
    // all three cases.
    for (const float speed : {1e5f, 1e9f, std::numeric_limits<float>::max()}) {
        heard.clear();
        skeleton->Play("swing", {.loop = true, .timeScale = speed});
        Tick();
        ASSERT_EQ(std::ranges::count(heard, "complete"), 256) << speed;
        Tick();
        EXPECT_EQ(std::ranges::count(heard, "complete"), 512) << speed;
    }
}

TEST_F(SkeletonTest, AListenerSeesThePoseOfItsMomentAndMayStopTheRest) {
    // Destroying the node has to come last, since the other rounds still use it.
    const std::function<void()> interruptions[] = {[&] { skeleton->Play("grow", {.timeScale = 0}); },
                                                   [&] { node->SetActive(false); }, [&] { node->Destroy(); }};
    for (const auto& interrupt : interruptions) {
        heard.clear();
        node->SetActive(true);
        // Ties the listener to this round, so that it does not interrupt the next one.
        LifetimeSource round;
        skeleton->onEvent.Connect(round.Get(), [&](auto&, auto& name) {
            if (name != "hit")
                return;
            // The hit comes at half of the swing, a turn of 90 degrees. The tick spans more than
            // eight laps, so a pose taken at the end of the step would not match.
            EXPECT_NEAR(skeleton->BoneTransform(1).origin.y, 100, 0.01f);
            interrupt();
        });
        skeleton->Play("swing", {.loop = true, .timeScale = 500});
        Tick(3);
        EXPECT_EQ(heard, (Names{"start", "hit"}));
    }
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheCurrentOneAndItsDelay) {
    skeleton->Play("grow");
    skeleton->Queue(*skeleton->Data().FindAnimation("swing"), 0.5f);
    // "grow" completes at 1 second and the delay counts from there, so "swing" starts at 1.5:
    // after this wait, but before the end of the next.
    Wait(1.4f);
    EXPECT_EQ(heard, Names{"complete"});
    Wait(0.2f);
    EXPECT_EQ(heard, (Names{"complete", "start"}));
}

TEST_F(SkeletonTest, AFollowerGoesWithItsBoneThroughEasesAndMixes) {
    skeleton->Play("grow");
    Wait(0.25f);
    // Halfway to the key at 0.5, InQuad gives a quarter of the way from 1 to 3, which is 1.5.
    EXPECT_NEAR(Hand().x, 1.5f, 1e-3f);
    Wait(0.25f);
    // The frozen swing has no scale of its own, so the mix leads from the 3 reached by "grow" back
    // to 1. Half of the mix gives 2, and it advances although timeScale is 0.
    skeleton->Play("swing", {.timeScale = 0, .mix = 1});
    Wait(0.5f);
    EXPECT_NEAR(Hand().x, 2.0f, 1e-3f);
    Wait(1);
    EXPECT_NEAR(Hand().x, 1.0f, 1e-3f);
}

TEST_F(SkeletonTest, AnAnimatorMovesItsNodeAndIsAtRestWhenShownAgain) {
    Node& brick =
        InstantiateBaked(R"({"scale": 2, "components": [{"type": "Animator", "properties": {"skeleton": "figure"}}]})");
    brick.GetComponent<Animator>()->SetTrigger("grow");
    Wait(0.5f);
    // The animation multiplies the node's own scale: 2 times 3.
    EXPECT_NEAR(brick.LocalScale().x, 6, 1e-3f);
    brick.SetActive(false);
    brick.SetActive(true);
    Tick();
    EXPECT_EQ(brick.LocalScale().x, 2);
}

} // namespace
} // namespace Orbek
