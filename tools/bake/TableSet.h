#pragma once

#include "bake/Diagnostics.h"
#include "data/tables/RowCodec.h"

#include <map>

namespace Orbek::Bake {

class Catalogue;

/// The rows of one table in file order, and the line of each by id.
template <class Row>
struct Sheet {
    std::vector<Row> rows;
    std::map<int, Location> lines;
};

using TableSet = RowCodec::AllTables<Sheet>;

/// Reports every row, text, sprite, template and asset that a row names and that does not exist.
void CheckTables(const TableSet& tables, const Catalogue& catalogue, Diagnostics& diagnostics);

} // namespace Orbek::Bake
