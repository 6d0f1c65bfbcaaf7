#pragma once

#include <string_view>

namespace Orbek {

/// The version of the game and its engine, such as "1.0.0".
std::string_view ApplicationVersion();

} // namespace Orbek
