#pragma once

#include <cstddef>

namespace Orbek {

/// The longest text that a label is given: five times the game's own longest, and short enough to be laid out anew
/// every frame. Dictionaries and templates that hold a longer one are refused, by the bake and by the game.
inline constexpr std::size_t MostTextBytes = 1000;

} // namespace Orbek
