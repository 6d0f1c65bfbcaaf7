/*
 * Runs the bake on small source trees to check which jobs run again, how faults are reported, what
 * dictionaries must hold and whether output repeats exactly. A test writes sources into content,
 * calls Errors(), which bakes and returns the errors, and then looks at result or at the baked
 * assets. Several tests bake more than once in one place, so each step builds on the state that
 * the last bake left.
 */
#include "core/text/TextId.h"
#include "support/BakeTest.h"

namespace Orbek::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A line of each text that the code sets, but that of `but`.
std::string CodeTexts(std::string_view but = {}) {
    std::string lines;
    for (const std::string_view key : CodeTextKeys)
        if (key != but)
            lines += fmt::format("{}\t{} {{0}} {{1}}\n", key, key);
    return lines;
}

TEST_F(BakeTest, RunsOnlyTheJobsThatAChangeTouches) {
    // Kept apart from content, so a file written here counts as a change of code and not of a
    // source.
    const TempDirectory code;
    options.codeFolders = {code.Path()};
    content.Write("atlases/A/one.svg", RedSquare);
    content.Write("atlases/B/two.svg", RedSquare);
    const auto jobsRun = [&] {
        EXPECT_THAT(Errors(), IsEmpty());
        return result.jobsRun;
    };
    // The first bake has nothing to reuse, so this is the full list of jobs.
    const auto everyJob = jobsRun();

    // Writing the same bytes again must run nothing, so a newer file time alone is no change. The
    // added line break then leaves the picture as it was but still runs the atlas, since the bytes
    // differ.
    content.Write("atlases/A/one.svg", RedSquare);
    EXPECT_THAT(jobsRun(), IsEmpty());
    content.Write("atlases/A/one.svg", std::string(RedSquare) + '\n');
    EXPECT_THAT(jobsRun(), ElementsAre("atlases/A/"));
    content.Write("atlases/style.css", "rect { opacity: 0.5; }");
    // Both atlases depend on the shared style. Other jobs may run along with them, hence the
    // superset.
    EXPECT_THAT(jobsRun(), testing::IsSupersetOf({"atlases/A/", "atlases/B/"}));
    // A lost output is noticed though no source changed, and only the job that makes it runs.
    std::filesystem::remove(Asset("Res/Atlas/B-0.png"));
    EXPECT_THAT(jobsRun(), ElementsAre("atlases/B/"));
    // A change of code may affect any output, so the list must equal the first one, order
    // included.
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
    // A/one was the only sprite, so nothing may be left, not even the folder.
    EXPECT_FALSE(std::filesystem::exists(Asset("Res/Atlas")));
    EXPECT_THAT(Errors(), ElementsAre(expected)) << "a failure must not be remembered as up to date";

    // A lenient bake turns the missing sprite into one warning. Going back to strict with no
    // source changed must bring the error back, so a lenient result can not stand in for a strict
    // one.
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
    // The exact count catches follow-on errors, which the search below would let by.
    EXPECT_EQ(errors.size(), std::size(cases)) << testing::PrintToString(errors);
    for (const Case& fault : cases) {
        const auto place = testing::StartsWith(fmt::format("{}:{}: ", fault.file, fault.line));
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(place, HasSubstr(fault.reason))));
    }
}

TEST_F(BakeTest, DictionariesMustAgreeOnKeysAndPlaceholders) {
    content.Write("texts/English.tsv",
                  "# Shop\nbuy\tBuy {0}\\nfor {1}\nsell\tSell\nsell\tAgain\nno tab\n" + CodeTexts());
    content.Write("texts/ChineseSimplified.tsv", "buy\t购买{0}\n" + CodeTexts());
    EXPECT_THAT(Errors(), ElementsAre("texts/ChineseSimplified.tsv:1: 'buy' lacks a placeholder that it has in English",
                                      "texts/English.tsv:3: 'sell' is missing in ChineseSimplified",
                                      "texts/English.tsv:4: 'sell' is already on line 3",
                                      "texts/English.tsv:5: a line must be a key, one tab and a text"));

    // The carriage return must not end up in the text, the written \n becomes a real line break, a
    // translation may use the places in another order, and 12 stays a string.
    content.Write("texts/English.tsv", "buy\tBuy {0}\\nfor {1}\r\ncount\t12\n" + CodeTexts());
    content.Write("texts/ChineseSimplified.tsv", "buy\t{1}购买{0}\ncount\t12\n" + CodeTexts());
    ASSERT_THAT(Errors(), IsEmpty());
    const nlohmann::json english = Json("Localization/English/Dictionaries/Default.json");
    ASSERT_EQ(english.size(), 1u);
    EXPECT_EQ(english[0]["language"], "English");
    EXPECT_EQ(english[0]["dic"]["buy"], "Buy {0}\nfor {1}");
    EXPECT_EQ(english[0]["dic"]["count"], "12");
}

// A stray brace baked, and the game showed the raw text; a text that the code sets could be left out of both.
TEST_F(BakeTest, EveryDictionaryHasEachTextThatTheCodeSetsAndEachTextFillsIn) {
    constexpr std::string_view Key = "UIMainForm_CardSkillFunctionLockTips";
    const auto errorsWith = [&](std::string_view text) {
        const std::string lines =
            fmt::format("# Main form\n{}{}", text.empty() ? "" : fmt::format("{}\t{}\n", Key, text), CodeTexts(Key));
        content.Write("texts/English.tsv", lines);
        content.Write("texts/ChineseSimplified.tsv", lines);
        return Errors();
    };
    const auto inBoth = [&](const std::string& where, const std::string& reason) {
        return ElementsAre("texts/ChineseSimplified.tsv:" + where + ": '" + std::string(Key) + "' " + reason,
                           "texts/English.tsv:" + where + ": '" + std::string(Key) + "' " + reason);
    };
    EXPECT_THAT(errorsWith(""), inBoth("1", "is missing, and the code sets it"));

    // All but the third reason are worded by the fmt library, so an update that rewords its
    // messages breaks these checks. The highest place is 9: {10} is refused here, and {9} is
    // accepted below.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"Unlocks after battle {0} {", "invalid format string"},
        {"Unlocks after battle {0}}", "unmatched '}' in format string"},
        {"Unlocks after battle {0:>2000000000}", "a place holds more than its number"},
        {"Unlocks after battle {10}", "argument not found"},
        {"Unlocks after {} battle {0}", "cannot switch from automatic to manual argument indexing"},
    };
    for (const auto& [text, reason] : refused)
        EXPECT_THAT(errorsWith(text), inBoth("2", "can not be filled in: " + std::string(reason))) << text;
    // In the second text {{0}} is an escape that prints {0}, not a place to fill in.
    for (const std::string_view text : {"Unlocks after battle {0}", "{{0}} {9}", "Unlocks {1} after {0}"})
        EXPECT_THAT(errorsWith(text), IsEmpty()) << text;
}

TEST_F(BakeTest, ANoisyRecipeGivesTheSameBytesEveryTime) {
    // White noise and the pluck both start from random numbers in SoX, so equal bytes need the
    // same random sequence in each run.
    content.Write("sounds/hiss.sox", "layer synth 0.1 whitenoise\nlayer synth 0.1 pluck G3\nmix reverb");
    ASSERT_THAT(Errors(), IsEmpty());
    const std::string first = ReadFile(Asset("Sounds/hiss.ogg"));
    // Without the removal the second bake would find its output up to date, and the file would be
    // compared with itself.
    std::filesystem::remove(Asset("Sounds/hiss.ogg"));
    ASSERT_THAT(Errors(), IsEmpty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of the whole sound.
    EXPECT_TRUE(ReadFile(Asset("Sounds/hiss.ogg")) == first);
}

} // namespace
} // namespace Orbek::Bake
