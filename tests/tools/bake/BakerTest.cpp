#include "support/BakeTest.h"

namespace Orbek::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(BakeTest, RunsOnlyTheJobsThatAChangeTouches) {
    const TempDirectory code;
    options.codeFolders = {code.Path()};
    content.Write("atlases/A/one.svg", RedSquare);
    content.Write("atlases/B/two.svg", RedSquare);
    const auto jobsRun = [&] {
        EXPECT_THAT(Errors(), IsEmpty());
        return result.jobsRun;
    };
    const auto everyJob = jobsRun();

    content.Write("atlases/A/one.svg", RedSquare);
    EXPECT_THAT(jobsRun(), IsEmpty());
    content.Write("atlases/A/one.svg", std::string(RedSquare) + '\n');
    EXPECT_THAT(jobsRun(), ElementsAre("atlases/A/"));
    content.Write("atlases/style.css", "rect { opacity: 0.5; }");
    EXPECT_THAT(jobsRun(), testing::IsSupersetOf({"atlases/A/", "atlases/B/"}));
    std::filesystem::remove(Asset("Res/Atlas/B-0.png"));
    EXPECT_THAT(jobsRun(), ElementsAre("atlases/B/"));
    code.Write("Step.cpp", "changed");
    EXPECT_EQ(jobsRun(), everyJob);
}

TEST_F(BakeTest, RemovingASourceRemovesItsOutputAndBreaksWhatNamedIt) {
    content.Write("atlases/A/one.svg", RedSquare);
    content.Write("templates/cells/Row.yaml", "Image: {sprite: A/one}");
    ASSERT_THAT(Errors(), IsEmpty());

    std::filesystem::remove(content / "atlases/A/one.svg");
    const std::string expected = "templates/cells/Row.yaml:1: there is no sprite 'A/one'";
    EXPECT_THAT(Errors(), ElementsAre(expected));
    EXPECT_FALSE(std::filesystem::exists(Asset("Res/Atlas")));
    EXPECT_THAT(Errors(), ElementsAre(expected)) << "a failure must not be remembered as up to date";

    options.lenient = true;
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(result.diagnostics.Warnings().size(), 1u);
    options.lenient = false;
    EXPECT_THAT(Errors(), ElementsAre(expected));
}

TEST_F(BakeTest, EveryFaultIsReportedAtItsLineInOneRun) {
    struct Case {
        std::string file, text;
        int line;
        std::string reason;
    };
    const std::string arm = "bones: [{name: arm}]\nanimations:\n  atk:\n    duration: 1\n    bones:\n";
    const std::string score = "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\n";
    const Case cases[] = {
        {"atlases/A/xml.svg", "<svg viewBox='0 0 8 8'>\n<g>\n</svg>", 3, "XML"},
        {"atlases/A/box.svg", "\n<svg/>", 2, "viewBox"},
        {"atlases/A/border.svg", "<svg viewBox='0 0 8 8' data-border='5 0 5 0'/>", 1, "data-border"},
        {"atlases/A/words.svg", "<svg viewBox='0 0 8 8'>\n<text/></svg>", 2, "no text"},
        {"atlases/B/atlas.yaml", "scale: 2\nflsh: true", 2, "unknown key 'flsh'"},
        {"fonts/lost.yaml", "name: Lost\nface: lost.ttf", 2, "not installed"},
        {"fonts/look.yaml", "name: Look\nfont: nope", 2, "no font 'nope'"},
        {"skeletons/parent.yaml", "bones:\n- {name: a, parent: b}\n- {name: b}", 2, "no earlier bone 'b'"},
        {"skeletons/slot.yaml", "bones: [{name: a}]\nslots: [{name: s, bone: a, sprite: A/x}]", 2, "no sprite 'A/x'"},
        {"skeletons/bone.yaml", arm + "      leg: {angle: [[0, 1]]}", 6, "no bone 'leg'"},
        {"skeletons/ease.yaml", arm + "      arm: {angle: [[0, 1, Wobble]]}", 6, "no ease 'Wobble'"},
        {"skeletons/order.yaml", arm + "      arm: {angle: [[0.5, 1],\n        [0.2, 0]]}", 7, "out of order"},
        {"skeletons/late.yaml", arm + "    events: [[1.5, atk]]", 6, "past the duration"},
        {"sounds/effect.sox", "# A typo.\nlayer synth 0.1 sine 440 wobble", 2, "sox"},
        {"sounds/endless.sox", "layer synth sine 440", 1, "synth SECONDS"},
        {"sounds/bar.abc", score + "CDE|CDEF|\n", 6, "Bar"},
        {"sounds/cut.abc", score + "\nCDEF|\n", 6, "blank line"},
        {"templates/cells/Syntax.yaml", "name: a\n  pos: b: c", 2, "illegal map value"},
        {"templates/cells/Twice.yaml", "Image: {}\nImage: {}", 2, "given twice"},
        {"templates/cells/Key.yaml", "name: a\nposition: [1, 2]", 2, "unknown key 'position'"},
        {"templates/cells/Pos.yaml", "children:\n- pos: [1]", 2, "[x, y]"},
        {"templates/cells/Color.yaml", "Image:\n  color: '#12345'", 2, "#RRGGBB"},
        {"templates/cells/Clip.yaml", "Rig:\n  skeleton: bone\n  animation: idle", 3, "no animation 'idle'"},
        {"templates/cells/Word.yaml", "Text: {dictionaryKey: nope}", 1, "no text 'nope'"},
        {"templates/cells/Self.yaml", "children:\n- use: cells/Self", 2, "using itself"},
        {"templates/cells/Unset.yaml", "\nname: $who", 2, "no parameter 'who'"},
        {"templates/cells/With.yaml", "use: widgets/Icon\nwith: {size: 1}", 2, "no parameter 'size'"},
        {"templates/cells/Blame.yaml", "use: widgets/Icon\n\nwith: {icon: nope}", 3, "no sprite 'A/nope'"},
        {"templates/misc/Stray.yaml", "name: a", 1, "a template goes in"},
    };
    content.Write("templates/widgets/Icon.yaml", "params: {icon: box}\nImage: {sprite: 'A/${icon}'}");
    for (const Case& fault : cases)
        content.Write(fault.file, fault.text);

    const auto errors = Errors();
    EXPECT_EQ(errors.size(), std::size(cases)) << testing::PrintToString(errors);
    for (const Case& fault : cases) {
        const auto place = testing::StartsWith(fmt::format("{}:{}: ", fault.file, fault.line));
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(place, HasSubstr(fault.reason))));
    }
}

TEST_F(BakeTest, DictionariesMustAgreeOnKeysAndPlaceholders) {
    content.Write("texts/English.tsv", "# Shop\nbuy\tBuy {0}\\nfor {1}\nsell\tSell\nsell\tAgain\nno tab\n");
    content.Write("texts/ChineseSimplified.tsv", "buy\t购买{0}\n");
    EXPECT_THAT(Errors(), ElementsAre("texts/ChineseSimplified.tsv:1: 'buy' lacks a placeholder that it has in English",
                                      "texts/English.tsv:3: 'sell' is missing in ChineseSimplified",
                                      "texts/English.tsv:4: 'sell' is already on line 3",
                                      "texts/English.tsv:5: a line must be a key, one tab and a text"));

    content.Write("texts/English.tsv", "buy\tBuy {0}\\nfor {1}\r\ncount\t12\n");
    content.Write("texts/ChineseSimplified.tsv", "buy\t{1}购买{0}\ncount\t12\n");
    ASSERT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(Json("Localization/English/Dictionaries/Default.json"),
              R"([{"language": "English", "dic": {"buy": "Buy {0}\nfor {1}", "count": "12"}}])"_json);
}

TEST_F(BakeTest, ANoisyRecipeGivesTheSameBytesEveryTime) {
    content.Write("sounds/hiss.sox", "layer synth 0.1 whitenoise\nlayer synth 0.1 pluck G3\nmix reverb");
    ASSERT_THAT(Errors(), IsEmpty());
    const std::string first = ReadFile(Asset("Sounds/hiss.ogg"));
    std::filesystem::remove(Asset("Sounds/hiss.ogg"));
    ASSERT_THAT(Errors(), IsEmpty());
    EXPECT_TRUE(ReadFile(Asset("Sounds/hiss.ogg")) == first);
}

} // namespace
} // namespace Orbek::Bake
