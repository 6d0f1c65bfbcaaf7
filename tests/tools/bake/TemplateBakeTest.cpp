/*
 * Bakes YAML templates that build on one another and compares the resulting JSON, to pin how
 * parameters, overrides, slots and repeats are resolved.
 */
#include "support/BakeTest.h"

namespace Orbek::Bake {
namespace {

using testing::IsEmpty;

TEST_F(BakeTest, AUserOfAWidgetSetsItsParametersAndOverridesItsRoot) {
    content.Write("atlases/Kit/btn_gold.svg", RedSquare);
    content.Write("atlases/Kit/btn_red.svg", RedSquare);
    // A parameter of ~ has no value by default, and a property set from it, such as pressedSprite,
    // is left out of the result.
    content.Write("templates/widgets/Button.yaml", R"(
params: {color: gold, size: [200, 80], caption: ~, icon: ~}
pos: [1, 2]
Rect: {size: $size, anchor: top}
Image: {sprite: "Kit/btn_${color}", pressedSprite: $icon, tiled: true}
Text: {text: $caption}
Sink: {}
)");
    // Overrides merge by property: Rect keeps its size and changes only its anchor. A ~ drops one
    // property, and false drops the whole component. The number 25 becomes the text "25", while
    // "$5" names no parameter and stays as it is.
    content.Write("templates/forms/Shop.yaml", R"(
use: widgets/Button
with: {color: red, caption: 25}
name: buy
pos: [0, 0]
scale: 2
Rect: {anchor: left}
Image: {tiled: ~}
Sink: false
Price: {label: "$5", code: "7"}
)");
    ASSERT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(Json("UI/UIForms/Shop.prefab"), R"({"name": "buy", "scale": [2, 2], "components": [
        {"type": "Rect", "properties": {"size": [200, 80], "anchor": "left"}},
        {"type": "Image", "properties": {"sprite": "Assets/GameMain/Res/Atlas/Kit.spriteatlas#btn_red"}},
        {"type": "Text", "properties": {"text": "25"}},
        {"type": "Price", "properties": {"label": "$5", "code": "7"}}]})"_json);
}

TEST_F(BakeTest, ChildrenGoIntoTheWidgetsOwnSlotAndRepeat) {
    content.Write("templates/widgets/Close.yaml", "children: [{name: face, slot: true}]");
    // Popup uses Close, which has a slot of its own. Children given to Popup must land in body,
    // not in that inner face.
    content.Write("templates/widgets/Popup.yaml", "children: [{use: widgets/Close}, {name: body, slot: true}]");
    content.Write("templates/widgets/Titled.yaml", "{use: widgets/Popup, children: [{name: title}]}");
    content.Write("templates/scenes/Game.yaml", R"(
use: widgets/Titled
children:
  - {name: "cell${i}", repeat: 2, angle: $i}
  - {name: "${kind}_${i}", repeat: [{kind: coin, shown: true}, {kind: gem, shown: false}], active: $shown}
  - {name: never, repeat: 0}
)");
    ASSERT_THAT(Errors(), IsEmpty());
    // The title of Titled comes before the children of Game. Values equal to the default, such as
    // angle 0, are not written.
    EXPECT_EQ(Json("Scenes/Game.scene")["children"], R"([
        {"name": "Close", "children": [{"name": "face"}]},
        {"name": "body", "children": [{"name": "title"}, {"name": "cell0"}, {"name": "cell1", "angle": 1},
                                      {"name": "coin_0"}, {"name": "gem_1", "active": false}]}])"_json);
}

} // namespace
} // namespace Orbek::Bake
