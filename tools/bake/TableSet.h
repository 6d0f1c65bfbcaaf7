#pragma once

#include "bake/Diagnostics.h"
#include "data/tables/RowCodec.h"

#include <map>

namespace Orbek::Bake {

/// The rows of one table in file order, and the line of each by id.
template <class Row>
struct Sheet {
    std::vector<Row> rows;
    std::map<int, Location> lines;
};

using TableSet = RowCodec::AllTables<Sheet>;

} // namespace Orbek::Bake
