#pragma once

#include <string_view>
#include <vector>

/// The pieces of a table's text form. Every parser throws `std::invalid_argument` on a text it cannot take whole.
namespace Orbek::TableText {

/// Empty parts count.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The fields of one line, without the quotes that a spreadsheet may have put around them.
std::vector<std::string_view> SplitFields(std::string_view line);

int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
/// "True" or "False", in any case.
bool ParseBool(std::string_view text);
std::vector<int> ParseInt32Array(std::string_view text, char separator = ',');

} // namespace Orbek::TableText
