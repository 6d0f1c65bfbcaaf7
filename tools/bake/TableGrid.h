#pragma once

#include "bake/SourceTree.h"

#include <span>

namespace Orbek::Bake {

/// Turns the picture of a level, top row first, into the "x_y_cellType|..." text of the Grid column. Spaces are
/// ignored; '.' is an empty cell, '#' a small brick, 'e' an enemy, and 'B' a big brick whose other three cells are '+'.
/// Throws `SourceError`.
std::string EncodeGrid(std::span<const SourceLine> picture);

} // namespace Orbek::Bake
