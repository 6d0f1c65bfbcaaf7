/*
 * Cuts the text form of a table into views of the caller's text, and turns those into values.
 * Lists go through `Split` and then the parser of a single number, so one bad part refuses the
 * whole list.
 */
#include "data/tables/TableText.h"

#include "engine/base/Excerpt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Orbek::TableText {
namespace {

constexpr char DataSplitSeparators = '\t';
constexpr char DataTrimSeparators = '"';

[[noreturn]] void Refuse(std::string_view text, const char* expected) {
    throw std::invalid_argument("'" + Excerpt(text) + "' is not " + expected);
}

template <class Number>
Number ParseNumber(std::string_view text, const char* expected) {
    Number number{};
    const char* const last = text.data() + text.size();
    // `from_chars` takes no leading space or plus sign, and stops at the first character that does
    // not fit: "12a" reads as 12 with `end` short of `last`. It does accept "inf" and "nan" for a
    // float, hence the test for finite.
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number))
        Refuse(text, expected);
    return number;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    // `tolower` is undefined for a negative `char`, hence the unsigned parameters. Only `text` is
    // lowered.
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a||" gives "a", "" and "", and an empty
    // text one empty part.
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    auto fields = Split(line, DataSplitSeparators);
    for (std::string_view& field : fields) {
        field.remove_prefix(std::min(field.find_first_not_of(DataTrimSeparators), field.size()));
        // In a field of nothing but quotes the line above leaves an empty view; `npos` + 1 then
        // wraps to 0, and the field stays empty. Quotes inside a field are kept.
        field = field.substr(0, field.find_last_not_of(DataTrimSeparators) + 1);
    }
    return fields;
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

bool ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (!EqualsIgnoringCase(text, "false"))
        Refuse(text, "True or False");
    return false;
}

std::vector<int> ParseInt32Array(std::string_view text, char separator) {
    std::vector<int> numbers;
    // An empty text is one empty part, which `ParseInt` refuses, so the result holds at least one
    // number.
    for (const std::string_view part : Split(text, separator))
        numbers.push_back(ParseInt(part));
    return numbers;
}

} // namespace Orbek::TableText
