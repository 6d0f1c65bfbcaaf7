/*
 * Turns a drawn level into the compact cell list of the Grid column. ReadRows first brings every
 * line to the same width, so EncodeGrid can index cells without further checks while it scans row
 * by row. Rows and picture share their indices, which lets an error point at the source line.
 */
#include "bake/TableGrid.h"

#include "data/tables/GameRows.h"

#include <fmt/core.h>

namespace Orbek::Bake {

namespace {

constexpr std::size_t Columns = DRLevel::Columns;
/// A cell's type is its position here plus one.
constexpr std::string_view CellMarks = "#Be";

std::vector<std::string> ReadRows(std::span<const SourceLine> picture) {
    std::vector<std::string> rows;
    for (const auto& [where, text] : picture) {
        if (rows.size() == DRLevel::MostRows)
            throw SourceError(where, fmt::format("a grid has at most {} rows", DRLevel::MostRows));
        std::string& row = rows.emplace_back(text);
        std::erase(row, ' ');
        if (row.size() != Columns)
            throw SourceError(where, fmt::format("a row of a grid has {} cells, not {}", Columns, row.size()));
    }
    return rows;
}

/// Empties the three cells that the big brick at (x, y) covers. False unless all of them are marked as covered.
bool TakeCoveredCells(std::vector<std::string>& rows, std::size_t x, std::size_t y) {
    // The last row has no row below it, so that test must come first. In the last column substr
    // yields a single character, which never equals "B+".
    if (y + 1 == rows.size() || rows[y].substr(x, 2) != "B+" || rows[y + 1].substr(x, 2) != "++")
        return false;
    // The scan skips cleared cells. A '+' that no brick has cleared is not in CellMarks and gets
    // reported.
    rows[y][x + 1] = rows[y + 1][x] = rows[y + 1][x + 1] = '.';
    return true;
}

} // namespace

std::string EncodeGrid(std::span<const SourceLine> picture) {
    std::vector<std::string> rows = ReadRows(picture);
    std::string grid;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < Columns; ++x) {
            const char mark = rows[y][x];
            if (mark == '.')
                continue;
            const std::size_t type = CellMarks.find(mark);
            if (type == std::string_view::npos)
                throw SourceError(picture[y].where, fmt::format("'{}' means nothing in column {}", mark, x + 1));
            if (mark == 'B' && !TakeCoveredCells(rows, x, y))
                throw SourceError(
                    picture[y].where,
                    fmt::format("the big brick in column {} needs a '+' in each of its other cells", x + 1));
            // Positions count from one: a 'B' in the top left corner gives "1_1_2".
            grid += fmt::format("{}{}_{}_{}", grid.empty() ? "" : "|", x + 1, y + 1, type + 1);
        }
    }
    if (grid.empty())
        throw SourceError(picture.front().where, "the grid is empty");
    return grid;
}

} // namespace Orbek::Bake
