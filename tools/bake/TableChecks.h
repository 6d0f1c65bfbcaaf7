#pragma once

#include "bake/TableSet.h"

namespace Orbek::Bake {

class Catalogue;

/// Reports every row, text, sprite, template and asset that a row names and that does not exist.
void CheckTables(const TableSet& tables, const Catalogue& catalogue, Diagnostics& diagnostics);

} // namespace Orbek::Bake
