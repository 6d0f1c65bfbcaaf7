/*
 * Bakes the tab-separated tables into binary files, all in one job. BakeTable groups the lines of
 * a table into rows, collects the parsed rows in a sheet and writes them out. BakeTables keeps the
 * sheets together and checks the references between them, and those from the configuration, once
 * everything has been read without an error.
 */
#include "bake/ConfigChecks.h"
#include "bake/Steps.h"
#include "bake/TableChecks.h"
#include "bake/TableGrid.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orbek::Bake {

namespace {

using Lines = std::span<const SourceLine>;

/// A line that leaves the id empty goes on with the row above it. Only the levels' pictures use that.
constexpr std::string_view Continuation = "\t\t";

template <class Row>
Row ParseLine(const SourceLine& line) {
    try {
        return RowCodec::Parse<Row>(line.text);
    } catch (const std::invalid_argument& error) {
        throw SourceError(line.where, error.what());
    }
}

template <class Row>
Row ParseRow(Lines lines) {
    if (lines.size() > 1)
        throw SourceError(lines[1].where, "this row has no id");
    return ParseLine<Row>(lines.front());
}

// Each line of a level carries one row of the picture in its last field. The other columns come
// from the first line alone, and its Grid text is then replaced by the encoded picture.
template <>
DRLevel ParseRow<DRLevel>(Lines lines) {
    std::vector<SourceLine> picture;
    for (const auto& [where, text] : lines)
        picture.push_back({where, TableText::SplitFields(text).back()});
    DRLevel level = ParseLine<DRLevel>(lines.front());
    level.Grid = EncodeGrid(picture);
    return level;
}

template <class Row>
void AddRow(Sheet<Row>& sheet, Lines lines) {
    const Location& where = lines.front().where;
    Row row = ParseRow<Row>(lines);
    // The failed emplace leaves the earlier entry in place, so the message can name its line.
    // Throwing here also keeps the duplicate out of the rows.
    if (const auto [first, isNew] = sheet.lines.emplace(row.Id, where); !isNew)
        throw SourceError(where, fmt::format("id {} is already on line {}", row.Id, first->second.line));
    sheet.rows.push_back(std::move(row));
}

template <class Row>
void BakeTable(Sheet<Row>& sheet, JobContext& context) {
    const std::string path = fmt::format("tables/{}.tsv", Row::Table.name);
    const SourceFile* source = context.sources.Find(path);
    if (!source) {
        context.diagnostics.Dangling({path}, "this table is missing");
        return;
    }

    const std::vector<SourceLine> lines = source->Lines();
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts one line further on, so a group holds at least one line, as the calls
        // to `lines.front()` require. A line with an id and two continuations below it form a
        // group of three.
        const auto end = std::find_if(first + 1, lines.end(),
                                      [](const SourceLine& line) { return !line.text.starts_with(Continuation); });
        context.diagnostics.Guard([&] { AddRow(sheet, Lines(first, end)); });
        first = end;
    }

    BinaryWriter file;
    for (const Row& row : sheet.rows)
        RowCodec::Write(file, row);
    context.outputs[fmt::format("DataTables/{}.bytes", Row::Table.name)] = file.Bytes();
}

void BakeTables(JobContext& context) {
    TableSet tables;
    // This has to run before the loop below, which takes an output as proof that the game knows
    // the table. BakeTable writes one even when some rows failed.
    std::apply([&](auto&... sheets) { (BakeTable(sheets, context), ...); }, tables);
    for (const SourceFile* source : context.sources.List("tables/"))
        if (!context.outputs.contains("DataTables/" + source->Stem() + ".bytes"))
            context.diagnostics.Error({source->path}, "the game has no such table");

    // A row that could not be read would make every reference to it look wrong too.
    if (!context.diagnostics.Errors().empty())
        return;
    CheckTables(tables, *context.catalogue, context.diagnostics);
    if (const SourceFile* config = context.sources.Find(DefaultConfigSource))
        CheckConfigReferences(tables, *config, context.diagnostics);
}

} // namespace

std::vector<Job> PlanTables(const SourceTree& sources) {
    if (sources.List("tables/").empty())
        return {};
    return {
        {.name = "tables/", .inputs = {"tables/", DefaultConfigSource}, .checksReferences = true, .run = BakeTables}};
}

} // namespace Orbek::Bake
