/*
 * Checks two parts of the atlas bake: the picture and index entry made from one SVG, and the
 * placing of boxes on pages. The first test bakes source files and finds its pixels on the page
 * through the index; the second calls PackPages directly.
 */
#include "bake/Bitmap.h"
#include "bake/PagePacker.h"
#include "support/BakeTest.h"

#include <png.h>

namespace Orbek::Bake {
namespace {

using testing::FieldsAre;

Bitmap ReadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&image, file.c_str());
    Bitmap bitmap(image.width, image.height);
    // A stride of 0 stands for rows without gaps. The format is the one that the begin call took
    // from the file.
    png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
    return bitmap;
}

TEST_F(BakeTest, ASpriteIsStyledScaledBledExtrudedAndGivenASilhouette) {
    content.Write("atlases/style.css", ".glass { fill: #00FF00; fill-opacity: 0.4; }");
    content.Write("atlases/A/atlas.yaml", "{scale: 2, flash: true}");
    content.Write("atlases/A/pane.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-2 -6 8 8"
        data-border="1 2 3 4"><rect class="glass" x="-2" y="-6" width="4" height="8"/>
        <rect fill="#241B3A" x="4" y="0" width="2" height="2"/></svg>)");
    ASSERT_THAT(Errors(), testing::IsEmpty());

    const auto index = Json("Res/Atlas/A.spriteatlas");
    const auto& sprite = index["sprites"]["pane"];
    EXPECT_EQ(sprite["size"], "[8, 8]"_json);
    // The view box starts at -2, -6 and measures 8, so the origin lies 2 from the left and 2 from
    // the bottom, and 2 / 8 = 0.25. At scale 2 the 8 units become the 16 pixels checked below.
    EXPECT_EQ(sprite["pivot"], "[0.25, 0.25]"_json);
    EXPECT_EQ(sprite["border"], "[1, 2, 3, 4]"_json);
    EXPECT_EQ(sprite["rect"][2], 16);

    const Bitmap page = ReadPng(Asset("Res/Atlas") / index["pages"][0]["file"].get<std::string>());
    const auto pixel = [&](const char* rect, int x, int y) {
        return page.At(sprite[rect][0].get<int>() + x, sprite[rect][1].get<int>() + y);
    };
    // The glass is 4 units wide, so it fills pixels 0 to 7, with an alpha of 0.4 x 255 = 102.
    // Pixel 8 is clear but keeps the green, so filtering does not darken the edge. The pixel at
    // -1, -1 repeats the corner outside the rect.
    EXPECT_THAT(pixel("rect", 7, 0), FieldsAre(0, 255, 0, 102));
    EXPECT_THAT(pixel("rect", 8, 0), FieldsAre(0, 255, 0, 0));
    EXPECT_THAT(pixel("rect", -1, -1), FieldsAre(0, 255, 0, 102));
    EXPECT_THAT(pixel("flashRect", 7, 0), FieldsAre(255, 255, 255, 102));
    EXPECT_THAT(pixel("flashRect", 8, 0), FieldsAre(255, 255, 255, 0));
    // The second square starts at (4 + 2) x 2 = 12 and (0 + 6) x 2 = 12, so 14, 14 is inside it.
    // It is opaque in the sprite but absent from the silhouette.
    EXPECT_THAT(pixel("rect", 14, 14), FieldsAre(0x24, 0x1B, 0x3A, 255));
    EXPECT_THAT(pixel("flashRect", 14, 14), FieldsAre(255, 255, 255, 0));
}

TEST(PagePacker, SpillsOntoMorePagesWithoutOverlap) {
    std::vector<Extent> boxes;
    // Sides run from 10 to 59. The first 15 boxes alone cover 18,065 pixels, and a page of 128 x
    // 128 has 16,384, so one page can not hold them.
    for (int i = 0; i < 40; ++i)
        boxes.push_back({10 + i * 7 % 50, 10 + i * 13 % 50});
    const Packing packing = PackPages(boxes, 128);
    ASSERT_GT(packing.pages.size(), 1u);

    std::set<std::array<int, 3>> covered;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto [page, left, top] = packing.placements[i];
        EXPECT_LE(left + boxes[i].width, std::min(packing.pages[page].width, 128));
        EXPECT_LE(top + boxes[i].height, std::min(packing.pages[page].height, 128));
        // Inserting a pixel that is already in the set gives false, so two boxes that overlap on a
        // page fail here.
        for (int pixel = 0; pixel < boxes[i].width * boxes[i].height; ++pixel)
            ASSERT_TRUE(covered.insert({page, left + pixel % boxes[i].width, top + pixel / boxes[i].width}).second);
    }
}

} // namespace
} // namespace Orbek::Bake
