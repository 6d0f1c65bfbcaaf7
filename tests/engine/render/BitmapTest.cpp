/*
 * Checks that PNG pictures of several shapes decode to the same pixels, and that broken or
 * oversized ones are refused. An encoder built on libpng makes one small picture in the asked
 * depth, colour type and interlacing, as bytes in memory. The shape tests decode it and compare
 * pixel by pixel, while the others append to the bytes, cut them or rewrite their header. The last
 * one also watches the memory of the process, so it depends on the picture being refused before
 * its pixels are allocated.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/AtlasLimits.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>
#include <zlib.h>

namespace Orbek {
namespace {

struct PngShape {
    const char* name;
    int bitDepth;
    int colorType;
    int interlace;
};

/// A 5 x 3 picture of the given shape whose pixel (x, y) is red x * 50, green y * 100, opaque, or its nearest grey.
std::string EncodePng(const PngShape& shape) {
    constexpr int Width = 5;
    constexpr int Height = 3;
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp writer, png_bytep data, png_size_t size) {
            // libpng calls this for each piece of output. The pointer given with the function
            // comes back here, and is the string being filled.
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, Width, Height, shape.bitDepth, shape.colorType, shape.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // One entry for each of the 15 pixels, in reading order, so that a pixel's index is y * 5 + x.
    if (shape.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                palette.push_back({static_cast<png_byte>(x * 50), static_cast<png_byte>(y * 100), 0});
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    if (shape.bitDepth == 16)
        png_set_swap(png);
    // Seven passes for an interlaced picture and one otherwise. This has to be asked before the
    // first row is written.
    const int passes = png_set_interlace_handling(png);
    const int channels = shape.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 1;
    const int bytes = shape.bitDepth / 8;
    // A row of 16 bit RGBA takes 5 * 4 * 2 = 40 bytes, and one of palette indices takes 5.
    std::vector<std::vector<png_byte>> rows(Height, std::vector<png_byte>(Width * channels * bytes));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint16_t rgba[] = {static_cast<std::uint16_t>(x * 50), static_cast<std::uint16_t>(y * 100), 0,
                                          255};
            for (int c = 0; c < channels; ++c) {
                const std::uint16_t value = shape.colorType == PNG_COLOR_TYPE_PALETTE ? y * Width + x : rgba[c];
                // Sixteen bits hold each eight twice over, so that both depths are the same colour.
                for (int b = 0; b < bytes; ++b)
                    rows[y][(x * channels + c) * bytes + b] = static_cast<png_byte>(value);
            }
        }
    // The full rows are given again in each pass, and libpng picks from them the pixels that
    // belong to it.
    for (int pass = 0; pass < passes; ++pass)
        for (auto& row : rows)
            png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

class PngShapeTest : public testing::TestWithParam<PngShape> {};

TEST_P(PngShapeTest, IsReadAsTheSameColours) {
    const std::optional<Bitmap> bitmap = Bitmap::DecodePng(EncodePng(GetParam()));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(glm::ivec2(bitmap->width, bitmap->height), glm::ivec2(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bitmap->At(x, y), (Pixel{std::uint8_t(x * 50), std::uint8_t(y * 100), 0, 255})) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngShapeTest,
                         testing::Values(PngShape{"Plain", 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE},
                                         PngShape{"Interlaced", 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7},
                                         PngShape{"SixteenBits", 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE},
                                         PngShape{"Palette", 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BitmapTest, ReadsAPictureFollowedByOtherBytesAndRefusesOneCutShort) {
    const std::string png = EncodePng({"Plain", 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE});
    EXPECT_TRUE(Bitmap::DecodePng(png + std::string(1000, 'x')));
    // The chunk that ends a PNG is 12 bytes long, so taking off 20 also cuts into the picture's
    // data.
    EXPECT_FALSE(Bitmap::DecodePng(png.substr(0, png.size() - 20)));
}

long PeakKilobytes() {
    // On Linux ru_maxrss is the highest memory use so far, in kilobytes. It never falls, so memory
    // that was taken and given back between two calls still shows.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A few bytes that announce a page larger than any the game draws would take gigabytes before their end is found.
TEST(BitmapTest, RefusesAPictureLargerThanAPageBeforeItTakesItsMemory) {
    std::string png = EncodePng({"Plain", 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE});
    const std::uint32_t side = 12000;
    static_assert(side > MaxPageSide);
    // A PNG opens with 8 bytes of signature, then the header's length and type, so width is at 16
    // and height at 20, high byte first. 12000 is 0x2EE0 and becomes 00 00 2E E0.
    for (const std::size_t field : {16, 20})
        for (std::size_t byte = 0; byte < 4; ++byte)
            png[field + byte] = static_cast<char>(side >> (24 - 8 * byte));
    // With the header's check sum to match, so that only its size is wrong.
    const auto sum = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17));
    // The sum covers the header's type and its 13 bytes of data, 17 from offset 12, and is stored
    // right behind them at 29.
    for (std::size_t byte = 0; byte < 4; ++byte)
        png[29 + byte] = static_cast<char>(sum >> (24 - 8 * byte));
    const long before = PeakKilobytes();
    EXPECT_FALSE(Bitmap::DecodePng(png));
    // At four bytes a pixel the page would need 12000 * 12000 * 4 = 576 million bytes, far beyond
    // this margin.
    EXPECT_LT(PeakKilobytes() - before, 100'000);
}

} // namespace
} // namespace Orbek
