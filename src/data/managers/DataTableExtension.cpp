/*
 * Turns a table's name, known only at run time, into the row type that the table service's
 * templates need. WithTable does this for loading, destroying and checking alike: it splits the
 * name, tries every known row type and calls the given action with the one that matches. A name
 * that matches none is logged and the action is not run, so callers get no error back.
 */
#include "data/managers/DataTableExtension.h"

#include "core/assets/AssetPriority.h"
#include "core/assets/AssetUtility.h"
#include "data/managers/Records.h"
#include "data/tables/RowCodec.h"
#include "data/tables/RowReferences.h"
#include "engine/platform/Log.h"

namespace Orbek {

template <class Row>
void DataRow<Row>::ParseDataRow(BinaryReader& reader) {
    // Row is named explicitly so that the codec fills the plain struct, not the DataRow wrapped
    // around it.
    RowCodec::Read<Row>(reader, *this);
}

namespace DataTableExtension {
namespace {

constexpr std::string_view DataRowClassPrefixName = "Orbek.DR";

/// Calls `action` with the row type and the table's own name, or warns when `dataTableName` stands for no table.
void WithTable(std::string_view dataTableName, auto action) {
    // "Card" gives one part and the unnamed table; "Card_Extra" gives two, the second being the
    // table's own name. A third part is refused, so neither half may contain an underscore.
    const auto parts = TableText::Split(dataTableName, '_');
    if (dataTableName.empty() || parts.size() > 2) {
        Log::Warning("Data table name is invalid.");
        return;
    }

    // The row type travels as the type of an empty argument, since a lambda in a fold cannot be
    // called with a type alone.
    const auto tryRow = [&]<class Row>(std::type_identity<Row>) {
        if (Row::Table.name != parts[0])
            return false;
        action(std::type_identity<DataRow<Row>>{}, parts.size() == 2 ? parts[1] : std::string_view());
        return true;
    };
    // The fold over || stops at the first type whose table name matches, so the action runs at
    // most once.
    if (!std::apply([&](auto... rows) { return (tryRow(rows) || ...); }, RowCodec::AllTables<std::type_identity>{}))
        Log::Warning("Can not get data row type with class name '{}{}'.", DataRowClassPrefixName, parts[0]);
}

// Recovers the plain row struct from the stored type, because references and damage reports are
// expressed in the plain one.
template <class>
struct RowOf;

template <class Row>
struct RowOf<DataRow<Row>> {
    using type = Row;
};

} // namespace

void LoadDataTable(DataTableManager& tables, std::string_view dataTableName, const void* userData) {
    const std::string asset = AssetUtility::GetDataTableAsset(dataTableName, true);
    // The table must exist before data can be read into it. The asset is found by the full name,
    // suffix included, while the table is created under the suffix alone.
    WithTable(dataTableName, [&]<class Row>(std::type_identity<Row>, std::string_view name) {
        tables.ReadData(tables.CreateDataTable<Row>(name), asset, userData, AssetPriority::DataTable);
    });
}

void DestroyDataTable(DataTableManager& tables, std::string_view dataTableName) {
    WithTable(dataTableName,
              [&]<class Row>(std::type_identity<Row>, std::string_view name) { tables.DestroyDataTable<Row>(name); });
}

void RequireReferences(const DataTableManager& tables, std::string_view dataTableName) {
    WithTable(dataTableName, [&]<class Stored>(std::type_identity<Stored>, std::string_view name) {
        using Row = typename RowOf<Stored>::type;
        // A table that has not been created has no rows to check, so this is no error.
        const DataTable<Stored>* table = tables.GetDataTable<Stored>(name);
        if (!table)
            return;
        for (const Row& row : table->GetAllDataRows()) {
            try {
                RowReferences::ForEach(row, [&]<class Other>(std::type_identity<Other>, int id) {
                    // References are looked up in the unnamed table only. If that table is absent
                    // the reference passes; if it is there, the id must be in it.
                    const auto* other = tables.GetDataTable<DataRow<Other>>();
                    if (other && !other->GetDataRow(id))
                        throw std::invalid_argument(fmt::format("there is no {} row {}", Other::Table.name, id));
                    return true;
                });
            } catch (const std::invalid_argument& error) {
                // Only invalid_argument is caught and tied to the row; any other exception passes
                // through as it is.
                throw Data::Records<Row>::Damaged(row, error.what());
            }
        }
    });
}

} // namespace DataTableExtension
} // namespace Orbek
