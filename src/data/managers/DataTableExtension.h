#pragma once

#include "core/startup/GameEntry.h"
#include "framework/tables/DataTableManager.h"

#include <stdexcept>
#include <string>

namespace Orbek {

/// A row struct in the form that the table service can fill.
template <class Row>
struct DataRow : Row {
    void ParseDataRow(BinaryReader& reader);
};

/// The game's tables by name: "Card" is the unnamed table of `DRCard`, and "Card_Extra" a second one, named "Extra".
namespace DataTableExtension {

/// Creates a table and starts reading it; the table service's events tell how it went. Warns of a name that is no
/// table's.
void LoadDataTable(DataTableManager& tables, std::string_view dataTableName, const void* userData);
void DestroyDataTable(DataTableManager& tables, std::string_view dataTableName);

/// The unnamed table of a row struct. Throws when it does not exist.
template <class Row>
const DataTable<DataRow<Row>>& GetTable() {
    if (const auto* table = GameEntry::DataTable().GetDataTable<DataRow<Row>>())
        return *table;
    throw std::runtime_error("Can not get data table " + std::string(Row::Table.name));
}

template <class Row>
std::span<const DataRow<Row>> GetRows() {
    return GetTable<Row>().GetAllDataRows();
}

/// Throws, naming the row and what it lacks, when a row of the table names a row of another table that is not there, or
/// names it in a text that does not read. A table that no manager has asked for is not there to look in.
void RequireReferences(const DataTableManager& tables, std::string_view dataTableName);

/// The row that another row refers to. Throws when it does not exist.
template <class Row>
const Row& GetReferredRow(int id) {
    if (const Row* row = GetTable<Row>().GetDataRow(id))
        return *row;
    throw std::runtime_error("Can not find " + std::string(Row::Table.name) + " id :" + std::to_string(id));
}

} // namespace DataTableExtension
} // namespace Orbek
