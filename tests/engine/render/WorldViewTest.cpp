/*
 * Draws sprites and world text through the engine and inspects the resulting draw list, then
 * checks the camera's conversions. Show gives each sprite a node of its own, and the two textures
 * stand for two atlas pages, so a test can decide which sprites may share a batch. The vertex
 * colours and the number of draw calls then show how the renderers were sorted and merged.
 */
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/DrawTest.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

class WorldViewTest : public DrawTest {
protected:
    static SpriteRenderer& Show(const Sprite& sprite, SortingLayer layer, int order) {
        auto& renderer = Node::Create("sprite").AddComponent<SpriteRenderer>();
        renderer.sprite = &sprite;
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    Texture firstPage{Bitmap(10, 10)};
    Texture secondPage{Bitmap(10, 10)};
    const Sprite first = Sprite::Of(firstPage);
    const Sprite second = Sprite::Of(secondPage);
};

TEST_F(WorldViewTest, AThousandSpritesOfOneAtlasAreOneDrawCall) {
    for (int i = 0; i < 1000; ++i)
        Show(first, SortingLayer::Units, i % 7);
    const DrawList& frame = engine.Draw();
    EXPECT_EQ(frame.DrawCalls(), 1);
    EXPECT_EQ(frame.Vertices().size(), 4000u);
}

TEST_F(WorldViewTest, DrawsActiveRenderersByLayerThenOrderThenActivation) {
    // The number lands in the blue byte, where the test reads it back from the vertices to learn
    // the drawing order.
    const auto mark = [](SpriteRenderer& renderer, unsigned number) { renderer.color = Color::FromRgb(number); };
    mark(Show(first, SortingLayer::Effects, -9), 4);
    mark(Show(first, SortingLayer::Units, 5), 2);
    mark(Show(first, SortingLayer::Units, 5), 3);
    mark(Show(first, SortingLayer::Units, -5), 1);
    // These two must leave no trace: a hidden or destroyed renderer would add a fifth entry to the
    // list.
    Show(first, SortingLayer::Units, 0).GetNode().SetActive(false);
    Show(first, SortingLayer::Units, 0).GetNode().Destroy();

    std::vector<int> drawn;
    const auto vertices = engine.Draw().Vertices();
    // A sprite has four vertices of one colour, so one in four is enough.
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        drawn.push_back(vertices[i].color.b);
    EXPECT_EQ(drawn, (std::vector{1, 2, 3, 4}));
}

TEST_F(WorldViewTest, ACrowdWithBarsAndNumbersTakesOneCallALayerAndTexture) {
    for (int i = 0; i < 150; ++i) {
        Show(i % 2 ? first : second, SortingLayer::Ground, 0);
        Show(first, SortingLayer::Units, i);
        Show(second, SortingLayer::HealthBars, i + 1);
        auto& number = Node::Create("number").AddComponent<WorldText>();
        SetLook(number, Outlined);
        number.SetText(std::to_string(i * 37));
        number.sortingLayer = SortingLayer::HealthText;
        number.sortingOrder = i + 3;
    }
    // Ground needs two calls for its two textures, and units, bars and text need one each: 2 + 1 +
    // 1 + 1 = 5. The differing orders within a layer must not split a batch.
    EXPECT_LE(engine.Draw().DrawCalls(), 5);
}

TEST_F(WorldViewTest, TheCameraConvertsBetweenWorldViewportAndScreen) {
    Screen::Get().Resize({500, 1000});
    // This is half the visible height: 8 units over 1000 pixels, hence 4 units over 500. Around
    // (1, 2) the view runs from (-1, -2) to (3, 6).
    camera.orthographicSize = 4;
    camera.GetNode().SetLocalPosition({1, 2});
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 0}), Vec2(-1, -2));
    EXPECT_EQ(camera.WorldToViewportPoint({3, 6}), Vec2(1, 1));
    // At 125 pixels a unit, (2 + 1) * 125 = 375 and (0 + 2) * 125 = 250.
    EXPECT_EQ(camera.WorldToScreenPoint({2, 0}), Vec2(375, 250));
    EXPECT_EQ(camera.WorldToScreen().Point({2, 0}), Vec2(375, 250));
}

} // namespace
} // namespace Orbek
