#pragma once

#include <string>
#include <string_view>

namespace Orbek::Data {

/// The text of a table's text key in the current language.
std::string Localize(std::string_view key);

/// A description or value format with `value` in place of every "(v)".
std::string FillValue(std::string_view text, std::string_view value);

} // namespace Orbek::Data
