#include "engine/base/LimitedJson.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

TEST(LimitedJsonTest, RefusesTextOverALimitAndCountsOnlyWhatIsOutsideStrings) {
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
        {"[[[1", "unexpected end of input"},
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

} // namespace
} // namespace Orbek
