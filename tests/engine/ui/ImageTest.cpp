/*
 * Measures what an image really draws by adding up the areas of the triangles in the draw list.
 * Fill amounts, fading and a lost sprite can thus be tested without comparing pixels.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UITest.h"

namespace Orbek {
namespace {

class Images : public UITest {
protected:
    float DrawnArea() {
        const DrawList& list = engine.Draw();
        float area = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto corner = [&](int i) {
                // An index counts from its batch's first vertex, not from the start of the list.
                return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]].position;
            };
            for (int i = 0; i < batch.indexCount; i += 3)
                area += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }
};

TEST_F(Images, AFillCoversItsShareOfTheRectangle) {
    for (const std::string type : {"horizontal", "radial"}) {
        Node& node = Add(R"({"UIRect": {"size": [100, 100]}, "Image": {"color": "#FFFFFF", "type": ")" + type + "\"}}");
        // The amounts are multiples of an eighth because a wedge of a square between axis and
        // diagonal covers exactly its share, here 1250 of 10000. At other angles a wedge's area
        // differs from its share of the turn.
        for (const float amount : {0.0f, 0.125f, 0.25f, 0.625f, 1.0f}) {
            node.GetComponent<Image>()->SetFillAmount(amount);
            EXPECT_NEAR(DrawnArea(), amount * 10000, 1) << type << ' ' << amount;
        }
        // Otherwise its area would be added to that of the next type.
        node.Destroy();
    }
}

TEST_F(Images, NothingIsDrawnForALostSpriteOrAFadedGroup) {
    Add(R"({"name": "coin", "CanvasGroup": {}, "Image": {"sprite": "Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi"}})");
    EXPECT_GT(DrawnArea(), 0) << "an image without a size takes its sprite's";
    At<CanvasGroup>("coin").SetAlpha(0);
    EXPECT_EQ(DrawnArea(), 0);
    // Made visible again first, so that the next zero can only come from the missing sprite.
    At<CanvasGroup>("coin").SetAlpha(1);
    At<Image>("coin").SetSprite(nullptr);
    EXPECT_EQ(DrawnArea(), 0);
}

} // namespace
} // namespace Orbek
