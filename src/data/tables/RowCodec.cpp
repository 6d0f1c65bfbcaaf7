/*
 * Picks from a text line the fields that are columns, as views that live no longer than the line's
 * text.
 */
#include "data/tables/RowCodec.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orbek::RowCodec {

std::vector<std::string_view> ColumnFields(std::string_view line, const TableInfo& table, std::size_t columnCount) {
    const auto fields = TableText::SplitFields(line);
    std::vector<std::string_view> columns;
    // Starting at 1 skips field 0, and lets the zeros that fill an unused `commentFields` entry
    // match nothing.
    for (std::size_t index = 1; index < fields.size(); ++index)
        if (std::ranges::count(table.commentFields, index) == 0)
            columns.push_back(fields[index]);
    if (columns.size() != columnCount)
        throw std::invalid_argument(
            fmt::format("a {} row has {} columns, not {}", table.name, columnCount, columns.size()));
    return columns;
}

} // namespace Orbek::RowCodec
