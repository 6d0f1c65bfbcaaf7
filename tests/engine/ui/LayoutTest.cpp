/*
 * Checks where rectangles end up on screen, first from anchors alone and then under column, row
 * and grid layouts. The expected numbers are x, y, width and height in screen pixels, with y
 * growing upwards, on a screen that starts as 750 by 1334. Nodes are built from JSON, changed as a
 * game would change them, and compared after the layout has settled.
 */
#include "engine/ui/Label.h"
#include "support/UITest.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

using Rectangles = UITest;
using Layouts = UITest;

constexpr auto Outlined = "Assets/GameMain/Res/Fonts/MontserratAlternates-Black-11 NewOutline.mat";

TEST_F(Rectangles, FollowTheirAnchorsThroughAResizeEvenWhileHidden) {
    Add(R"({"name": "panel", "active": false, "UIRect": {"anchor": "stretch", "margins": [10, 20, 30, 40]}, "children": [
        {"name": "badge", "pos": [-5, -6], "UIRect": {"anchor": "top-right", "pivot": "top-right", "size": [50, 60]}}]})");
    // The margins are left, top, right and bottom: 750 - 10 - 30 = 710 wide and 1334 - 20 - 40 =
    // 1274 high.
    EXPECT_TRUE(Covers(RectOf("panel"), 10, 40, 710, 1274));
    // The panel's top right corner is (720, 1314). The offset moves the badge's own corner to
    // (715, 1308), and its size leads to (665, 1248).
    EXPECT_TRUE(Covers(RectOf("badge"), 665, 1248, 50, 60));

    // As a tween would move it.
    At("badge").SetLocalPosition(At("badge").LocalPosition() + Vec2(-100, 0));
    // Twice the width doubles the scale, so the canvas is now 750 by 1600 units. The panel's 710
    // by 1540 units become 1420 by 3080 pixels.
    Screen::Get().Resize({1500, 3200});
    EXPECT_TRUE(Covers(RectOf("panel"), 20, 80, 1420, 3080));
    // In units the badge's corner is (720 - 105, 1580 - 6), so it begins at (565, 1514), which
    // doubles to the values here.
    EXPECT_TRUE(Covers(RectOf("badge"), 1130, 3028, 100, 120));
}

TEST_F(Rectangles, KeepTheirDistanceFromTheAnchorUnderANewParent) {
    Add(R"({"name": "box", "UIRect": {"size": [200, 100]}})");
    Add(R"({"name": "item", "pos": [0, 10], "UIRect": {"anchor": "stretch-bottom", "size": [0, 20]}})");
    At("item").SetParent(&At("box"));
    // The box covers 275 to 475 across and starts at 617. The item takes over that width, and its
    // centre stays 10 above the new bottom edge.
    EXPECT_TRUE(Covers(RectOf("item"), 275, 617, 200, 20));
}

TEST_F(Layouts, AFittedColumnFollowsItsChildrenWithinTheTick) {
    Node& outer = Add(R"({"name": "outer", "UIRect": {"anchor": "top", "pivot": "top", "size": [300, 0]},
        "ColumnLayout": {"spacing": 10, "padding": [5, 5, 5, 5], "stretch": true}, "ContentFitter": {"height": true},
        "children": [{"name": "rows", "ColumnLayout": {}, "ContentFitter": {"height": true}},
                     {"name": "footer", "UIRect": {"size": [0, 30]}},
                     {"name": "ornament", "UIRect": {"size": [9, 9]}, "LayoutIgnore": {}}]})");
    // A single tick must settle both fitters, the inner column's before the outer one's.
    const auto height = [&] {
        Tick();
        return outer.GetComponent<UIRect>()->Height();
    };
    // The padding of 5 + 5 and the footer's 30. A gap for the empty rows would make it 50, and the
    // ornament is left out.
    EXPECT_EQ(height(), 40) << "an empty child leaves no gap";

    Add(R"({"name": "first", "UIRect": {"size": [100, 50]}})", &At("rows"));
    Add(R"({"name": "second", "UIRect": {"size": [100, 70]}})", &At("rows"));
    // 5 + (50 + 70) + 10 + 30 + 5.
    EXPECT_EQ(height(), 170);
    // The inner column does not stretch its children, so first keeps its 100 and is centred in
    // 290: 230 + 95 = 325. The footer belongs to the outer column and is stretched to 290.
    EXPECT_TRUE(Covers(RectOf("first"), 325, 1279, 100, 50));
    EXPECT_TRUE(Covers(RectOf("footer"), 230, 1169, 290, 30));

    At("second").SetSiblingIndex(0);
    // Now below the 70 of second: 1334 - 5 - 70 - 50 = 1209.
    EXPECT_TRUE(Covers(RectOf("first"), 325, 1209, 100, 50));
    At("second").SetActive(false);
    EXPECT_EQ(height(), 100);
    At<UIRect>("first").SetSize(AxisY, 60);
    EXPECT_EQ(height(), 110);
    At("first").Destroy();
    EXPECT_EQ(height(), 40);
}

TEST_F(Layouts, AGridFillsRowsFromTheTopLeft) {
    Node& grid = Add(R"({"name": "grid", "UIRect": {"anchor": "top-left", "pivot": "top-left", "size": [340, 0]},
        "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20]}, "ContentFitter": {"height": true}})");
    for (int i = 0; i < 4; ++i)
        Add(fmt::format(R"({{"name": "cell{}", "UIRect": {{}}}})", i), &grid);
    // Three cells and two gaps take 320 of the 340, so the fourth cell wraps, and two rows with
    // their gap make 120.
    EXPECT_TRUE(Covers(RectOf("grid"), 0, 1214, 340, 120));
    // The 20 left over are split between both sides, so columns start at 10, 120 and 230.
    EXPECT_TRUE(Covers(RectOf("cell2"), 230, 1284, 100, 50));
    EXPECT_TRUE(Covers(RectOf("cell3"), 10, 1214, 100, 50));
}

TEST_F(Layouts, ATextInARowStaysCentredWithItsIconAndShrinksWhenTheRowIsFull) {
    Node& row = Add(R"({"UIRect": {"size": [200, 60]}, "RowLayout": {"spacing": 10},
        "children": [{"name": "icon", "UIRect": {"size": [40, 40]}}]})");
    Add(fmt::format(R"({{"name": "text", "UIRect": {{"anchor": "stretch-y"}}, "ContentFitter": {{"width": true}},
        "Label": {{"text": "12", "fontMaterial": "{}", "fontSize": 40, "minFontSize": 18}}}})",
                    Outlined),
        &row);
    // The row is centred on x = 375, so equal space on both sides makes these two edges add up to
    // 750.
    EXPECT_NEAR(RectOf("icon").min.x + RectOf("text").max.x, 750, 0.1f);
    EXPECT_GT(RectOf("icon").min.x, 300);

    At<Label>("text").SetText("123456789");
    EXPECT_TRUE(Covers(RectOf("icon"), 275, 647, 40, 40));
    // The icon and the gap leave 200 - 40 - 10 = 150. The text is held to that width and shrinks
    // within its range of 40 to 18 instead of overflowing.
    EXPECT_TRUE(Covers(RectOf("text"), 325, 637, 150, 60));
    EXPECT_FALSE(At<Label>("text").Overflows());

    At<Label>("text").SetText("far more than any button could ever hold");
    Tick();
    // Even at size 18 this text does not fit into 150.
    EXPECT_TRUE(At<Label>("text").Overflows());
}

} // namespace
} // namespace Orbek
