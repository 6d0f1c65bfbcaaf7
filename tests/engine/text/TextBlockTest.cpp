/*
 * Checks how text is parsed, broken into lines, measured, fitted, hit-tested and rasterised. The
 * fixture keeps one TextBlock at size 40 and a box of 300 by 100, and Drawn renders that block
 * into a bitmap whose pixels can be compared. Measuring and drawing share the same block, so a
 * test has to measure its reference strings before it sets the text it wants to examine. The glyph
 * atlas is shared as well, and each call of Drawn begins a new frame in it.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "support/DrawTest.h"

namespace Orbek {
namespace {

class TextBlockTest : public DrawTest {
protected:
    TextBlockTest() {
        SetLook(text, Plain);
        text.SetFontSize(40);
    }

    // Leaves value behind as the block's text.
    float WidthOf(std::string_view value) {
        text.SetText(value);
        return text.MeasureText().x;
    }

    Bitmap Drawn(const Affine& toScreen = {}) {
        GlyphAtlas::Get().BeginFrame();
        list.Begin(box.Size());
        text.DrawText(list, toScreen, box);
        return display.Capture(list);
    }

    /// Around the pixels that are mostly white.
    static Rect InkOf(const Bitmap& picture) {
        // Starts inside out so that the first white pixel sets both corners; a picture without any
        // comes back in this state. The 1 added below makes max the far edge of the pixel, so a
        // single pixel is 1 wide.
        Rect ink{Vec2(1e6f), Vec2(0)};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y).g > 127)
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y) + 1.0f)};
        return ink;
    }

    TextBlock text;
    const Rect box{{0, 0}, {300, 100}};
};

TEST_F(TextBlockTest, BreaksLinesAsEachLanguageDoes) {
    struct Case {
        const char* markup;
        /// The widest line is made just as wide as this.
        const char* widest;
        std::vector<std::u32string> lines;
    };
    // In turn: spaces at a break vanish, an empty line is kept, a tag inside a word is no place to
    // break, and a hyphen stays on the line it ends. Chinese breaks between characters, but a
    // comma may not begin a line and so takes the character before it along. A number keeps its
    // percent sign, and a word wider than the line is cut.
    const Case cases[] = {
        {"one two  three", "one two", {U"one two", U"three"}},
        {"a\n\nb", "wide", {U"a", U"", U"b"}},
        {"a <color=#FF0000>re</color>ddish", "reddish", {U"a", U"reddish"}},
        {"all-round", "round", {U"all-", U"round"}},
        {"提升攻击力", "提升攻", {U"提升攻", U"击力"}},
        {"提升攻，击力", "提升攻", {U"提升", U"攻，击", U"力"}},
        {"提升100%", "提升10", {U"提升", U"100%"}},
        {"mmmmm", "mmm", {U"mmm", U"mm"}},
    };
    for (const Case& c : cases) {
        TextLayout layout(c.markup, *text.GetFont());
        // BreakLines counts in multiples of the font size, hence the division. The extra 0.15, or
        // 6 at size 40, absorbs rounding.
        layout.BreakLines(WidthOf(c.widest) / text.FontSize() + 0.15f);
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.emplace_back();
            for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line))
                lines.back() += glyph.character.code;
        }
        EXPECT_EQ(lines, c.lines) << c.markup;
    }
}

TEST_F(TextBlockTest, KernsPairs) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(TextBlockTest, FitsTheBoxItMeasuresAndShrinksIntoASmallerOne) {
    SetLook(text, Outlined);
    text.SetWrap(true);
    text.SetText("Unlock more upgrades");
    // A block must fit the size it reports itself, with or without a width limit, or a box fitted
    // to its text would overflow.
    EXPECT_FALSE(text.TextOverflows(text.MeasureText()));
    EXPECT_FALSE(text.TextOverflows(text.MeasureText(200)));
    EXPECT_TRUE(text.TextOverflows({300, 45}));
    text.SetMinFontSize(20);
    // The same box now suffices, because the text may shrink from 40 down to 20.
    EXPECT_FALSE(text.TextOverflows({300, 45}));
    EXPECT_LE(InkOf(Drawn()).Width(), box.Width());
    EXPECT_TRUE(text.TextOverflows({60, 500})) << "a word had to be cut";
}

TEST_F(TextBlockTest, TakesMissingGlyphsFromTheOtherFaceAndReportsThoseNeitherHas) {
    text.SetText("语言 Language");
    EXPECT_FALSE(text.TextOverflows(box.Size()));
    text.SetText("\U0001F600");
    // One character fits the box easily; the overflow reported here comes from the glyph that
    // neither face has.
    EXPECT_TRUE(text.TextOverflows(box.Size()));
}

TEST(RichTextTest, ACutCharacterDoesNotSwallowWhatFollows) {
    // The first two bytes open a three-byte character that the exclamation mark interrupts.
    // Together they give one replacement character, the mark survives, and the lone byte at the
    // end gives another.
    const RichText parsed = RichText::Parse("\xE8\xAF!\xE8");
    EXPECT_TRUE(
        std::ranges::equal(parsed.characters, std::u32string(U"\uFFFD!\uFFFD"), {}, &RichText::Character::code));
}

TEST_F(TextBlockTest, TagsColourAndLinkTheirOwnWordsOnly) {
    text.SetAlignment(TextAlign::Left);
    // With left alignment in a box that begins at 0, the width of the text before a word is the
    // word's x. Both widths are taken before SetText because WidthOf replaces the text.
    const float start = WidthOf("1<2 ");
    const float end = WidthOf("1<2 terms");
    text.SetText("1<2 <link=\"id\"><color=#32ff00>terms</color></link> <b>");
    // A '<' that opens no tag and a <b> remain as plain text.
    EXPECT_EQ(text.PlainText(), "1<2 terms <b>");
    EXPECT_EQ(text.LinkAt(box, {start + 5, 50}), "id");
    EXPECT_EQ(text.LinkAt(box, {start - 5, 50}), std::nullopt);
    EXPECT_EQ(text.LinkAt(box, {end + 5, 50}), std::nullopt);
    EXPECT_EQ(text.LinkAt(box, {start + 5, 95}), std::nullopt);

    Drawn();
    // Five letters of four vertices each; the characters around them must keep their own colour.
    EXPECT_EQ(std::ranges::count(list.Vertices(), Pixel{0x32, 0xFF, 0, 0xFF}, &DrawList::Vertex::color), 5 * 4);
}

TEST_F(TextBlockTest, CapitalsOfBothFacesSitInTheMiddleOfTheBox) {
    for (const auto& [look, letter] : {std::pair(Outlined, "H"), std::pair(OutlinedChinese, "国")}) {
        SetLook(text, look);
        text.SetText(letter);
        EXPECT_LE(glm::distance(InkOf(Drawn()).Center(), box.Center()), 1.2f) << letter;
    }
}

TEST_F(TextBlockTest, IsRasterisedAtItsSizeOnScreen) {
    text.SetText("Sharp");
    const Bitmap direct = Drawn();
    text.SetFontSize(10);
    // Scaling by 4 and moving by -3 times the centre leaves the centre in place: 4 * 150 - 450 =
    // 150. Size 10 then appears as 40, like the direct drawing.
    const Affine enlarged = Affine::From(-3.0f * box.Center(), 0, Vec2(4));
    Drawn(enlarged);
    // The second frame at this scale is the one compared.
    EXPECT_EQ(Drawn(enlarged).pixels, direct.pixels);
}

TEST_F(TextBlockTest, AScaleTweenStaysOnOnePageAndAFullAtlasRecovers) {
    SetLook(text, Outlined);
    text.SetText("The quick brown fox jumps");
    const Bitmap before = Drawn();
    // About 300 scales within one frame. A separate set of glyphs for each of them would soon fill
    // the page.
    for (float scale = 0; scale < 3; scale += 0.01f)
        text.DrawText(list, Affine::From(Vec2(0), 0, Vec2(scale)), box);
    EXPECT_EQ(GlyphAtlas::Get().PagesInUse(), 1);

    TextBlock filler;
    SetLook(filler, Plain);
    filler.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Each size needs new large glyphs, so the loop goes on until the atlas has to open a second
    // page.
    for (float size = 250; GlyphAtlas::Get().PagesInUse() == 1; --size) {
        filler.SetFontSize(size);
        filler.DrawText(list, {}, box);
    }
    // This frame gives the atlas the chance to drop the filler's glyphs; the next must match the
    // first picture and use one page again.
    Drawn();
    EXPECT_EQ(Drawn().pixels, before.pixels);
    EXPECT_EQ(GlyphAtlas::Get().PagesInUse(), 1);
}

} // namespace
} // namespace Orbek
