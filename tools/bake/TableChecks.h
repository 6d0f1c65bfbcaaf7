#pragma once

#include "bake/SourceTree.h"
#include "bake/TableSet.h"

namespace Orbek::Bake {

class Catalogue;

/// Reports every row, text, sprite, template and asset that a row names and that does not exist.
void CheckTables(const TableSet& tables, const Catalogue& catalogue, Diagnostics& diagnostics);
/// Reports a row that the configuration names and that does not exist. Its other faults are the config job's to report.
void CheckConfigReferences(const TableSet& tables, const SourceFile& config, Diagnostics& diagnostics);

} // namespace Orbek::Bake
