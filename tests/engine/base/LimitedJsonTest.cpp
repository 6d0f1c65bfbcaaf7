/*
 * Checks that ParseJson refuses text beyond its limits and explains bad JSON in short, printable
 * messages. Both tests run a table of texts against the start or a part of the expected message.
 * They catch only runtime_error, so the JSON library's own exceptions, which are not of that type,
 * have to be translated before they get out.
 */
#include "engine/base/LimitedJson.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

TEST(LimitedJsonTest, RefusesTextOverALimitAndCountsOnlyWhatIsOutsideStrings) {
    // Keys count together with arrays and objects: an object with five keys makes 6 entries and is
    // taken, one with six makes 7 and is refused. The byte limit is inclusive as well, so 64 bytes
    // pass and 65 do not. Where a text is both too deep and cut off, the depth is what gets
    // reported.
    constexpr JsonLimits Limits{.maxBytes = 64, .maxDepth = 3, .maxEntries = 6};
    const struct {
        std::string text;
        /// Empty when it is taken.
        const char* refusal;
    } cases[] = {
        {"[[[1]]]", ""},
        {"[[[[1]]]]", "nested deeper than 3 levels"},
        {"[{}, [], [[]]]", ""},
        {R"(["[[[[", "\"{{{{", "\\", {"a:b": ":"}])", ""},
        {std::string(62, ' ') + "[]", ""},
        {std::string(63, ' ') + "[]", "longer than 64 bytes"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5})", ""},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6})", "more than 6 keys, arrays and objects"},
        {"[[[[1", "nested deeper than 3 levels"},
        {"[[[1", "line 1, column 5: the text ends too early after \"[[[1\""},
    };
    for (const auto& [text, refusal] : cases) {
        SCOPED_TRACE(text);
        if (*refusal == '\0') {
            EXPECT_NO_THROW(ParseJson(text, Limits));
            continue;
        }
        try {
            ParseJson(text, Limits);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(refusal));
        }
    }
}

TEST(LimitedJsonTest, SaysWhereTheTextStopsBeingJsonAndQuotesOnlyPrintableText) {
    constexpr JsonLimits Limits{.maxBytes = 1000, .maxDepth = 8};
    // Columns start at 1 and count characters, not bytes: the two Chinese characters take six
    // bytes, yet the x after them is in column 7. Bytes that cannot be printed are quoted as hex,
    // and a long lead-up is cut to its end after three dots.
    const std::pair<std::string, const char*> cases[] = {
        {"\n\n  [1 2]", R"(line 3, column 6: unexpected "2" after "  [1 ")"},
        {R"({"a": tru})", R"(line 1, column 10: unexpected "}" after "{"a": tru")"},
        {"[\"第二\" x]", R"(line 1, column 7: unexpected "x" after "["第二" ")"},
        {"", "line 1, column 1: the text ends too early"},
        // UTF-16, as an editor may save it.
        {std::string("\xFF\xFE[\0]\0", 6), "line 1, column 1: unexpected byte 0xFF"},
        {"[\"a\x01\"]", R"(line 1, column 4: unexpected byte 0x01 after "["a")"},
        {"[\"\xC3(\"]", R"(line 1, column 4: unexpected "(" after "["\xC3")"},
        {"[\"" + std::string(100, 'x') + "\x80", R"(line 1, column 103: unexpected byte 0x80 after "...xxxxxxxx)"},
        {"[1e999]", "number overflow"},
    };
    for (const auto& [text, refusal] : cases) {
        // Prints the text with its unprintable bytes escaped, so the trace stays readable.
        SCOPED_TRACE(testing::PrintToString(text));
        try {
            ParseJson(text, Limits);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            const std::string said = error.what();
            EXPECT_THAT(said, testing::HasSubstr(refusal));
            EXPECT_THAT(said, testing::Not(testing::HasSubstr("json.exception")));
            EXPECT_LT(said.size(), 120u);
            // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
            // and look like control characters.
            EXPECT_TRUE(std::ranges::none_of(said, [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
            // dump throws on a string that is not valid UTF-8, so it serves as the check here.
            EXPECT_NO_THROW(nlohmann::json(said).dump()) << "not UTF-8";
        }
    }
}

} // namespace
} // namespace Orbek
