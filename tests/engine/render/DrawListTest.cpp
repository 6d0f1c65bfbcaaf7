/*
 * Checks what a draw list puts on the screen, by filling it with sprites, rectangles and lines and
 * reading pixels back from a capture. The fixture builds one small sprite whose coloured quarter
 * shows how it was cut, repeated or scaled, and opens the list on an area of 100 x 100. A capture
 * leaves the list as it was, so a test may add more and look again, with later shapes covering
 * earlier ones. Some tests also look at the vertices or the number of draw calls.
 */
#include "engine/render/SpriteAtlas.h"
#include "support/DrawTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

class DrawListTest : public DrawTest {
protected:
    /// The sprite is 16 x 16 and blue, with a red quarter at its bottom left; its silhouette lies beside it.
    DrawListTest() {
        texture.Write(Bitmap(16, 16, Blue), 0, 0);
        // Rows of a bitmap run from the top, so row 8 starts the lower half.
        texture.Write(Bitmap(8, 8, Red), 0, 8);
        sprite.texture = &texture;
        // The left 16 of the texture's 32 columns. The right half stays white and serves as the
        // silhouette for the flash.
        sprite.uv = {0, 0, 0.5f, 1};
        sprite.flashUv = UvRect{0.5f, 0, 1, 1};
        sprite.size = {16, 16};
        list.Begin({100, 100});
    }

    /// From the bottom left, like the list's own coordinates.
    Pixel Seen(int x, int y) { return display.Capture(list).At(x, 99 - y); }

    Texture texture{Bitmap(32, 16, White)};
    Sprite sprite;
    const Rect whole{{0, 0}, {100, 100}};
};

TEST_F(DrawListTest, SlicedSpritesKeepTheirCornersAndTiledOnesRepeat) {
    // The bottom left corner is 10 x 10 and drawn at its own size, so red ends after 8 pixels.
    // Stretched with the rest, it would reach the middle and both blue checks would fail.
    sprite.border = {10, 2, 2, 10};
    list.AddSliced(sprite, {}, whole);
    EXPECT_EQ(Seen(6, 6), Red);
    EXPECT_EQ(Seen(9, 6), Blue);
    EXPECT_EQ(Seen(6, 50), Blue);

    list.AddTiled(sprite, {}, whole);
    // Second tile across and third up: 4 pixels into a tile is red and 12 is past the red quarter.
    // The last tile starts at 96, so 98 is red only if the tile is cropped; squeezed into 4
    // pixels, it would be blue there.
    EXPECT_EQ(Seen(16 + 4, 32 + 4), Red);
    EXPECT_EQ(Seen(16 + 12, 32 + 4), Blue);
    EXPECT_EQ(Seen(98, 98), Red) << "the last tile is cropped, not squeezed";
}

// A million copies of a sprite made a hundred times too small would take a hundred megabytes of quads, every frame.
TEST_F(DrawListTest, ASpriteTiledFarTooOftenIsLeftOut) {
    sprite.size = {0.1f, 0.1f};
    list.AddTiled(sprite, {}, whole);
    EXPECT_THAT(list.Vertices(), testing::IsEmpty());
}

TEST_F(DrawListTest, BordersShrinkToFitANarrowRectangle) {
    sprite.border = {7, 7, 7, 7};
    // The borders ask for 7 + 7 = 14 in a width of 5. Unshrunk they would cross over and put
    // vertices outside 40 to 45, which is the range that the check allows.
    list.AddSliced(sprite, {}, {{40, 0}, {45, 100}});
    ASSERT_FALSE(list.Vertices().empty());
    for (const DrawList::Vertex& vertex : list.Vertices())
        EXPECT_NEAR(vertex.position.x, 42.5f, 2.501f);
}

TEST_F(DrawListTest, AScrolledWindowWrapsAround) {
    // The window starts half a sprite to the left. Screen x 25 reads at -0.25, which wraps to 0.75
    // and is blue, and x 75 reads at 0.25, in the red quarter.
    list.AddWindow(sprite, {}, whole, {{-0.5f, 0}, {0.5f, 1}});
    EXPECT_EQ(Seen(25, 25), Blue);
    EXPECT_EQ(Seen(75, 25), Red);
}

TEST_F(DrawListTest, NestedClipsIntersectAndEndWhenPopped) {
    // The first two clips leave 25 to 50 on both axes, which is where the white rectangle shows.
    // The third has nothing in common with them, so what is added under it costs no draw call.
    list.PushClip({{0, 0}, {50, 50}});
    list.PushClip({{25, 25}, {100, 100}});
    list.AddRect({}, whole, Color::White());
    list.PushClip({{60, 60}, {70, 70}});
    EXPECT_FALSE(list.IsVisible({}, whole));
    list.AddRect({}, whole, Color::White());
    // One pop for each push, so the line is drawn without a clip.
    for (int i = 0; i < 3; ++i)
        list.PopClip();
    list.AddLine({90, 0}, {90, 100}, 4, Color::FromRgb(0xFF0000));

    EXPECT_EQ(Seen(30, 30), White);
    EXPECT_EQ(Seen(10, 10), Black);
    EXPECT_EQ(Seen(65, 65), Black);
    EXPECT_EQ(Seen(90, 65), Red);
    EXPECT_EQ(list.DrawCalls(), 2);
}

TEST_F(DrawListTest, MergingSavesCallsAndKeepsWhatCoversWhat) {
    // Rectangles and sprites alternate, but the columns lie side by side, so the three of a kind
    // can share a call. The red strip covers the sprites and has to stay behind them in order,
    // which makes the third call.
    for (const float left : {0.0f, 30.0f, 60.0f}) {
        list.AddRect({}, Rect::FromSize({left, 0}, {30, 100}), Color::White());
        list.AddSprite(sprite, {}, Rect::FromSize({left, 0}, {30, 40}), {.tint = Color::FromRgb(0)});
    }
    list.AddRect({}, {{0, 0}, {100, 10}}, Color::FromRgb(0xFF0000));
    list.MergeBatches();

    EXPECT_EQ(list.DrawCalls(), 3);
    for (const int x : {15, 45, 75}) {
        EXPECT_EQ(Seen(x, 5), Red);
        EXPECT_EQ(Seen(x, 25), Black);
        EXPECT_EQ(Seen(x, 70), White);
    }
}

TEST_F(DrawListTest, TheFlashBlendsToWhiteInTheSameCallAndGrayDropsTheColour) {
    list.AddSprite(sprite, {}, whole, {.flash = 0.7f});
    EXPECT_EQ(list.DrawCalls(), 1);
    // The pixel lies in the red quarter, where green is 0, so a blend of 0.7 towards white gives
    // 0.7 * 255 = 178.5.
    EXPECT_NEAR(Seen(20, 20).g, 0.7 * 255, 2);

    list.AddSprite(sprite, {}, whole, {.gray = true});
    // Red counts for 0.299 of the brightness, and 0.299 * 255 is about 76.
    EXPECT_EQ(Seen(20, 20), (Pixel{76, 76, 76, 255}));
}

TEST_F(DrawListTest, AWrittenPixelShowsAtTheNextDraw) {
    list.AddSprite(sprite, {}, {{0, 0}, {16, 16}});
    EXPECT_EQ(Seen(12, 3), Blue);
    texture.SetPixel(12, 3, Color::White());
    // A position outside the texture is passed over and must not disturb the pixel set before it.
    texture.SetPixel(-1, 99, Color::White());
    EXPECT_EQ(Seen(12, 3), White);
}

TEST_F(DrawListTest, APageIsReadOnlyWhenItIsDrawnAndOneThatCanNotBeReadIsLeftOutAndSaidOnce) {
    const Pixel background = Seen(50, 50);
    Texture missing("Assets/GameMain/Res/Atlas/Missing.png", "Missing.png", 8, 8);
    // The unreadable page is added first and over the whole area, so the sprite after it shows
    // that the rest of the list is still drawn. Two captures draw the page twice, yet one error is
    // expected.
    list.AddSprite(Sprite::Of(missing), {}, whole, {.gray = true});
    list.AddSprite(sprite, {}, {{0, 0}, {16, 16}});
    EXPECT_EQ(Seen(50, 50), background);
    EXPECT_EQ(Seen(12, 3), Blue);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("'Missing.png'")));
}

TEST_F(DrawListTest, AReferenceToAnUnknownSpriteIsReported) {
    EXPECT_NE(Sprite::Resolve("Assets/GameMain/Res/Atlas/Widgets.spriteatlas#popup"), nullptr);
    EXPECT_EQ(Sprite::Resolve(""), nullptr);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(Sprite::Resolve("Assets/GameMain/Res/Atlas/Widgets.spriteatlas#nothing"), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(DrawListTest, ASavedCaptureReadsBackAndAFailedSaveThrows) {
    list.AddSprite(sprite, {}, whole);
    const Bitmap picture = display.Capture(list);
    picture.SavePng(folder.Path() / "shot.png");
    // PNG loses nothing, so the pixels must come back equal.
    EXPECT_EQ(Bitmap::DecodePng(Files::Read(folder.Path() / "shot.png").value()).value().pixels, picture.pixels);
    EXPECT_THROW(picture.SavePng(folder.Path() / "no" / "shot.png"), std::runtime_error);
}

} // namespace
} // namespace Orbek
