/*
 * Follows one atlas through the static sprite cache: while it loads, its sprites are null and a
 * second request throws; they are found from the next tick until the atlas is unloaded.
 */
#include "core/assets/LoadCaches.h"

#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

struct LoadCachesTest : FrameworkTest {
    // The caches are static and outlive a test, so an atlas left in them would reach the next one.
    ~LoadCachesTest() override { ResetLoadCaches(); }
};

TEST_F(LoadCachesTest, AnAtlasIsFoundFromItsArrivalUntilItIsUnloaded) {
    EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());
    SpriteLoadManage::LoadAtlas("Icons", [](const SpriteAtlas&) { Note("arrived"); });
    EXPECT_THROW(SpriteLoadManage::LoadAtlas("Icons"), FrameworkException);
    EXPECT_FALSE(SpriteLoadManage::IsPreloadReady());
    EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "icon_jinbi"), nullptr);

    Tick();
    EXPECT_THAT(Journal(), testing::ElementsAre("arrived"));
    EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());
    EXPECT_NE(SpriteLoadManage::Sprite("Icons", "icon_jinbi"), nullptr);
    EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "no_such_icon"), nullptr);

    SpriteLoadManage::UnLoadAtlas("Icons");
    EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "icon_jinbi"), nullptr);
}

} // namespace
} // namespace Orbek
