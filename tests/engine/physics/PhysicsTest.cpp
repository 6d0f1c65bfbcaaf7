/*
 * Checks how bodies and triggers move, stop and meet, by placing small nodes baked from JSON and
 * ticking the engine. A witness component listens to the body of its own node and writes begin,
 * stay and end lines into one list of the fixture, so a test can compare both what was met and in
 * which order. Moving a node and ticking once is one physics step, which is how the tests make a
 * trigger cross a long way at once.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/InlineContent.h"

namespace Orbek {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view Ball = R"({"layer": "Body", "components": [
    {"type": "RigidBody", "properties": {"mass": 2}}, {"type": "CircleCollider", "properties": {"radius": 0.25}}]})";
constexpr std::string_view Crate =
    R"({"layer": "Body", "components": [{"type": "BoxCollider", "properties": {"size": 0.5}}]})";
constexpr std::string_view Shot = R"({"layer": "Shot", "components": [
    {"type": "CircleCollider", "properties": {"radius": 0.05, "trigger": true}}]})";

/// Writes what touches its body into a list shared by the test.
class Witness : public Component, public TriggerListener {
public:
    explicit Witness(Lines& lines) : lines(lines) {}
    std::function<void(const TriggerContact&)> onBegin;

private:
    // The result is used unchecked, so a node needs its RigidBody by the time a witness is added,
    // even a Crate, whose text lists only a collider.
    void OnCreate() override { GetNode().GetComponent<RigidBody>()->SetListener(this); }
    void OnTriggerBegin(const TriggerContact& contact) override {
        lines.push_back("begin " + GetNode().Name());
        if (onBegin)
            onBegin(contact);
    }
    void OnTriggerStay(const TriggerContact&) override { lines.push_back("stay " + GetNode().Name()); }
    void OnTriggerEnd(const TriggerContact&) override { lines.push_back("end " + GetNode().Name()); }

    Lines& lines;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Place(std::string_view text, Vec2 position) {
        Node& node = InstantiateBaked(text);
        node.SetLocalPosition(position);
        return node;
    }
    Witness& Watch(std::string_view text, std::string_view name, Vec2 position) {
        Node& node = Place(text, position);
        node.SetName(name);
        return node.AddComponent<Witness>(heard);
    }
    void Move(Node& node, Vec2 position) {
        node.SetLocalPosition(position);
        Tick();
    }

    Lines heard;
};

TEST_F(PhysicsTest, AForceActsForOneStepByMass) {
    Node& ball = Place(Ball, {3, 0});
    // A force of 120 on a mass of 2 accelerates by 60. Acting for one step of 1/60 second it
    // leaves a speed of 1, which takes the ball from 3 to 4 in the second that follows.
    ball.GetComponent<RigidBody>()->AddForce({120, 0});
    Wait(1);
    EXPECT_NEAR(ball.WorldPosition().x, 4, 1e-3f);

    // Switching the node off and on has to drop its speed. Were the speed of 1 kept, the tick
    // after the move would carry the ball past -7.
    ball.SetActive(false);
    ball.SetActive(true);
    Move(ball, {-7, 0});
    EXPECT_EQ(ball.WorldPosition(), Vec2(-7, 0));
}

TEST_F(PhysicsTest, BodiesStopAtScaledBoxesAndAtEdgesHoweverFast) {
    // Scaled by 4 the box is 2 wide, so its near side is at 3 - 1 = 2 and a ball of radius 0.25
    // rests at 1.75. The edge at -2 gives -1.75 in the same way.
    Place(Crate, {3, 0}).SetLocalScale(4);
    Node::Create("wall").AddComponent<EdgeCollider>().SetPoints({{-2, -5}, {-2, 5}});
    Node& ball = Place(Ball, {0, 0});
    for (const auto& [speed, rest] : {std::pair(60.0f, 1.75f), std::pair(-60.0f, -1.75f)}) {
        ball.GetComponent<RigidBody>()->SetVelocity({speed, 0});
        Wait(1);
        EXPECT_NEAR(ball.WorldPosition().x, rest, 0.03f);
    }
}

TEST_F(PhysicsTest, AContactBeginsStaysAndEnds) {
    Watch(Crate, "crate", {0, 0});
    // Near the corner at (0.25, 0.25) the bounding boxes overlap, since 0.29 - 0.05 = 0.24, but
    // the corner is 0.057 away and the radius is 0.05. A test of boxes alone would report a
    // contact here.
    Node& shot = Place(Shot, {0.29f, 0.29f});
    Tick();
    EXPECT_EQ(heard, Lines{});
    Move(shot, {0.29f, 0});
    Tick();
    Move(shot, {1, 0});
    EXPECT_EQ(heard, (Lines{"begin crate", "stay crate", "end crate"}));
}

TEST_F(PhysicsTest, AFastTriggerMeetsBodiesInTheOrderOfItsWay) {
    // The farther body is made first, so order of creation cannot pass for order of the way. It is
    // only grazed: 0.28 is just under the two radii, 0.25 + 0.05.
    Watch(Ball, "far", {6, 0.28f});
    Watch(Crate, "near", {3, 0});
    Node& shot = Place(Shot, {0, 0});
    Tick();
    Move(shot, {20, 0});
    EXPECT_EQ(heard, (Lines{"begin near", "end near", "begin far", "end far"}));
}

// Shots of a huge speed stopped the game: each step looked for bodies at a billion points of their way.
TEST_F(PhysicsTest, ATriggerThatGoesMillionsOfUnitsInAStepEndsTheStepAndMeetsBodiesAfterIt) {
    Watch(Crate, "crate", {3, 0});
    Node& fast = Place(Shot, {0, 0});
    Tick();
    // Looked for at each stride of its way, these two seconds took ten minutes.
    for (int step = 0; step < 120; ++step)
        Move(fast, {step % 2 == 0 ? 1e8f : 0, 0});
    // The last step is odd and brings the trigger back to 0. What it met on its trips is not part
    // of the check, so it goes and the list is emptied before an ordinary shot is tried.
    fast.Destroy();
    heard.clear();
    Node& shot = Place(Shot, {0, 0});
    Tick();
    Move(shot, {20, 0});
    EXPECT_EQ(heard, (Lines{"begin crate", "end crate"}));
}

TEST_F(PhysicsTest, AListenerMayDestroyBothSides) {
    Witness& first = Watch(Crate, "first", {3, 0});
    Watch(Crate, "second", {6, 0});
    first.onBegin = [&](const TriggerContact& contact) {
        EXPECT_NEAR(contact.position.x, 2.75f, 0.15f);
        // Both sides go while their contact is being reported. After that neither an end for this
        // crate nor a begin for the second one, farther along the same step, may be heard.
        first.GetNode().Destroy();
        contact.trigger.GetNode().Destroy();
    };
    Node& shot = Place(Shot, {0, 0});
    Tick();
    Move(shot, {20, 0});
    Tick();
    EXPECT_EQ(heard, Lines{"begin first"});
}

TEST_F(PhysicsTest, ATeleportedBodyDoesNotDragItsTriggersAcrossTheField) {
    Watch(Crate, "crate", {3, 0});
    Node& carrier = Place(Ball, {0, 0});
    // The trigger is a child of the ball, so it moves only because its carrier is placed
    // elsewhere. The jump from 0 to 6 passes over the crate at 3, and must not count as a way that
    // the trigger went.
    ObjectTemplate::FromJson(nlohmann::json::parse(Shot))->Instantiate(&carrier);
    Tick();
    Move(carrier, {6, 0});
    EXPECT_EQ(heard, Lines{});
}

TEST_F(PhysicsTest, OnlyListedLayersTouch) {
    Watch(Ball, "ball", {0, 0});
    Node& other = Place(Ball, {0.1f, 0});
    // The list names neither Shot with Body nor Body with Body. So the trigger is not heard, and
    // the two overlapping balls are not pushed apart, not even by a rounding error.
    InstantiateBaked(
        R"({"components": [{"type": "PhysicsLayers", "properties": {"pairs": [["Shot", "Wall"], ["Body", "Wall"]]}}]})");
    Place(Shot, {0, 0});
    Wait(0.5f);
    EXPECT_EQ(heard, Lines{});
    EXPECT_EQ(other.WorldPosition(), Vec2(0.1f, 0));
}

TEST_F(PhysicsTest, ABladeOnABoneHitsOncePerTurnAtAnySpeed) {
    ProvideAsset(folder.Path(), "spinner", R"({"bones": [{"name": "arm"}],
        "animations": {"spin": {"duration": 0.5, "bones": {"arm": {"angle": [[0, 0], [0.5, 360]]}}}}})");
    Node& spinner = InstantiateBaked(R"({
        "components": [{"type": "SkeletonRenderer", "properties": {"skeleton": "spinner"}}],
        "children": [{"components": [{"type": "BoneFollower", "properties": {"bone": "arm"}},
            {"type": "BoxCollider", "properties": {"size": [0.4, 0.06], "offset": [0.5, 0], "trigger": true}}]}]})");
    // The blade reaches from 0.3 to 0.7 from the centre, and both bodies begin at 0.85 - 0.25 =
    // 0.6, so it touches them only while it points their way. At angle 0 it points at neither.
    Watch(Ball, "ball", {-0.85f, 0});
    Watch(Crate, "crate", {0, 0.85f});
    auto& skeleton = *spinner.GetComponent<SkeletonRenderer>();
    for (const float speed : {1.0f, 4.5f, 30.0f, 100.0f}) {
        heard.clear();
        skeleton.Play("spin", {.loop = true, .timeScale = speed});
        Wait(1);
        // The pose is reset and two ticks pass, so that a contact still open at the end of one
        // speed is over before the list is cleared for the next.
        skeleton.ClearState();
        Tick(2);
        // A turn takes 0.5 seconds, so a second holds 2 * speed turns: 9 at 4.5, and 200 at 100.
        // The last is more than three turns in one step, and each has to count.
        EXPECT_EQ(std::ranges::count(heard, "begin ball"), std::lround(2 * speed)) << speed;
        EXPECT_EQ(std::ranges::count(heard, "begin crate"), std::lround(2 * speed)) << speed;
    }
}

} // namespace
} // namespace Orbek
