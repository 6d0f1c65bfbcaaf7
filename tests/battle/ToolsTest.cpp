/*
 * Tries the battle tools one at a time on small scenes written as JSON in the tests. Place puts a
 * single component on a node, Point feeds in a pointer event, and ticks or draws then show the
 * effect. Results are read from node positions, drawn vertices or pixels. The marker test launches
 * the whole game instead, as the marker depends on its configuration.
 */
#include "app/Registry.h"
#include "battle/tools/AIPathLerp.h"
#include "battle/tools/DrawLines.h"
#include "battle/tools/MapGridDraw.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGrid.h"
#include "engine/platform/Screen.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "support/DrawTest.h"
#include "support/GameTest.h"
#include "support/InlineContent.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

class BattleToolsTest : public DrawTest {
protected:
    BattleToolsTest() { RegisterGameTypes(TypeRegistry::Get()); }

    // The type named in the text must be T or derive from it. Otherwise GetComponent finds nothing
    // to dereference.
    template <class T = Component>
    static T& Place(std::string_view type, std::string_view properties = "{}") {
        const auto text =
            fmt::format(R"({{"name": "n", "components": [{{"type": "{}", "properties": {}}}]}})", type, properties);
        return *InstantiateBaked(text).GetComponent<T>();
    }
    // The tick lets the event be handled before the next one is pushed, so a test can check its
    // effect at once.
    void Point(InputEvent::Kind kind, Vec2 screenPoint) {
        Input::Get().Push({kind, screenPoint});
        Tick();
    }
};

TEST_F(BattleToolsTest, TheFollowerWalksRoundAWallAtItsSpeedAndCallsBackOnce) {
    Place("PathGrid", R"({"rows": [".....", "..#..", "..#..", "..#..", "..#.."]})");
    auto& follower = Place<AIPathLerp>("AIPathLerp", R"({"destination": [1.2, -2], "speed": 2})");
    Node& node = follower.GetNode();
    node.SetWorldPosition({-1, -2});
    int arrivals = 0;
    follower.onPathEnd = [&] { ++arrivals; };

    int ticks = 0;
    for (; arrivals == 0 && ticks < 600; ++ticks) {
        const Vec2 before = node.WorldPosition();
        Tick();
        // The small margin is for rounding. A longer step would mean that the follower jumps or
        // cuts through a corner.
        ASSERT_LE(glm::distance(before, node.WorldPosition()), 2 * Time::TickSeconds + 1e-4f);
        ASSERT_FALSE((Rect{{-0.5f, -2.5f}, {0.5f, 1.5f}}.Contains(node.WorldPosition())));
    }
    // Four cells up, two across and four down make ten. At speed 2 that takes five seconds, or 300
    // ticks.
    EXPECT_NEAR(ticks, 300, 20) << "the shortest way is ten cells long";
    EXPECT_EQ(node.WorldPosition(), Vec2(1.2f, -2));
    Wait(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BattleToolsTest, AGoalThatIsWalledOffIsApproachedAndReachedOnceTheWallOpens) {
    auto& grid = Place<PathGrid>("PathGrid", R"({"rows": ["..#..", "...#.", "...#."]})");
    auto& follower = Place<AIPathLerp>("AIPathLerp", R"({"destination": [2, 0]})");
    follower.GetNode().SetWorldPosition({-2, 0});
    Wait(3);
    // The wall cells at (0, 1) and (1, 0) touch at a corner, so the diagonal step between them is
    // barred. Of the cells within reach, (0, 0) is the nearest to the goal.
    EXPECT_EQ(follower.GetNode().WorldPosition(), Vec2(0, 0)) << "it must not slip between two corners";
    // The destination is not set again, so the follower has to notice the changed grid by itself.
    grid.SetRows({".....", "...#.", "...#."});
    Wait(3);
    EXPECT_EQ(follower.GetNode().WorldPosition(), Vec2(2, 0));
}

TEST_F(BattleToolsTest, TheFollowerIsMirroredOnlyByWalkingRightAndKeepsItsFacingWhileItStands) {
    auto& follower = Place<AIPathLerp>("AIPathLerp");
    Node& node = follower.GetNode();
    // A walk straight up turns the scale back to 1, while the empty step after a walk to the right
    // leaves it at -1.
    const std::pair<Vec2, float> walks[] = {{{1, 0}, -1}, {{0, 1}, 1}, {{1, -1}, -1}, {{0, 0}, -1}, {{-1, 0}, 1}};
    for (const auto& [step, scale] : walks) {
        follower.destination = node.WorldPosition() + step;
        Wait(1);
        EXPECT_EQ(node.LocalScale(), Vec2(scale, 1));
        EXPECT_NEAR(node.LocalAngle(), 0, 1e-3);
    }
    const Vec2 here = node.WorldPosition();
    follower.destination = Vec2(9, 9);
    follower.isStopped = true;
    Wait(1);
    // This lifts the stop and forbids moving in one go, so the second wait tests canMove alone.
    // The goal lies to the right, yet the scale must stay at 1 because no step is taken.
    follower.isStopped = follower.canMove = false;
    Wait(1);
    EXPECT_EQ(node.WorldPosition(), here);
    EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(BattleToolsTest, GridLinesStandOnCellBordersAndNeedTheirMaterial) {
    camera.orthographicSize = 3.6f * 1334 / 750;
    camera.GetNode().SetWorldPosition({0.3f, 0});
    auto& grid = Place<MapGridDraw>("MapGridDraw", R"({"lineMat": "Assets/GameMain/Res/Materials/UI/Lines.mat"})");
    Point(InputEvent::Kind::PointerMove, camera.WorldToScreenPoint({2.2f, -0.6f}));
    EXPECT_EQ(MapGridDraw::GetMouseCellPos(), Vec2(2, -1));
    // Borders lie halfway between whole numbers. A point right on -0.5 belongs to cell -1, and
    // 1.49 is still below the border at 1.5.
    EXPECT_EQ(MapGridDraw::WorldPosToCellPos({-0.5f, 1.49f}), Vec2(-1, 1));

    const auto corners = engine.Draw().Vertices();
    // Each line is drawn with four corners. The first ten lines stand upright from -4.5 to 4.5,
    // although the camera is moved to 0.3, so they follow the cells and not the view.
    ASSERT_EQ(corners.size(), 4u * (10 + 14 + 4));
    for (std::size_t line = 0; line < 10; ++line)
        EXPECT_NEAR(camera.ScreenToWorldPoint(corners[4 * line].position).x, static_cast<float>(line) - 4.5f, 0.01);

    grid.lineMat = nullptr;
    engine.Draw();
    EXPECT_THAT(log.errors, testing::ElementsAre("lineMat is null"));
}

TEST_F(BattleToolsTest, ThePointerDrawsIntoTheImageOnlyWhilePressed) {
    Texture paper(Bitmap(10, 10));
    const Sprite sheet = Sprite::Of(paper);
    Node& node = InstantiateBaked(R"({"name": "n", "components": [{"type": "DrawLines", "properties": {"canvasImage":
        "paper"}}], "children": [{"name": "paper", "components": [{"type": "UIRect"}, {"type": "Image"}]}]})");
    auto& pen = *node.GetComponent<DrawLines>();
    pen.canvasImage->SetSprite(&sheet);
    // Aims at the middle of a pixel, so that rounding cannot pick its neighbour: pixel 1 of 10
    // lies at 0.15 of the screen.
    const auto at = [](float x, float y) { return Vec2(x + 0.5f, y + 0.5f) / 10.0f * Screen::Size(); };
    Point(InputEvent::Kind::PointerDown, at(1, 1));
    Point(InputEvent::Kind::PointerMove, at(4, 2));
    Point(InputEvent::Kind::PointerMove, at(4, 4));
    Point(InputEvent::Kind::PointerUp, at(4, 4));
    Point(InputEvent::Kind::PointerMove, at(9, 9));

    std::vector<int> inked;
    for (int i = 0; i < 100; ++i)
        if (paper.GetPixel(i / 10, i % 10).a > 0)
            inked.push_back(i);
    // Tens are x and units are y. The stroke from (1, 1) to (4, 2) fills in (2, 1) and (3, 2), so
    // quick moves leave no gaps, and the move after the release adds nothing.
    EXPECT_THAT(inked, testing::ElementsAre(11, 21, 32, 42, 43, 44));

    // Starting again gives the image another sprite, whose texture is one pixel wide, in place of
    // the paper.
    pen.start();
    EXPECT_EQ(pen.canvasImage->GetSprite()->texture->Width(), 1);
}

TEST_F(BattleToolsTest, TheTestLineRunsFromBlueToRed) {
    Place("DrawLine");
    Tick();
    const Bitmap picture = display.Capture(engine.Draw());
    EXPECT_GT(picture.At(375, 667 - 5).b, 240);
    EXPECT_GT(picture.At(375 + 195, 667 - 95).r, 240);
}

using MarkerToolTest = GameTest;

TEST_F(MarkerToolTest, AMarkerShowsOnlyWithTheDebugControls) {
    for (const bool debug : {false, true}) {
        Launch({.config = fmt::format(R"({{"debugControls": {}}})", debug)});
        Node::Create("camera").AddComponent<Camera>();
        // Counted with the camera in place but before the marker, so that any growth comes from
        // the marker alone.
        const std::size_t before = Engine::Get().Draw().Vertices().size();
        InstantiateBaked(R"({"name": "n", "components": [{"type": "MarkerTool", "properties": {"radius": 1}}]})");
        EXPECT_EQ(Engine::Get().Draw().Vertices().size() > before, debug);
    }
}

} // namespace
} // namespace Orbek
