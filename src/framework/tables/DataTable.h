#pragma once

#include "framework/tables/BinaryReader.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Orbek {

/// The part of a table that does not depend on its row class.
class DataTableBase : public std::enable_shared_from_this<DataTableBase> {
public:
    /// Far above any table the game has, which is some 7 KB.
    static constexpr std::size_t MaxBytes = 4 << 20;

    virtual ~DataTableBase() = default;

    /// Reads a table file: rows back to back, each after its length. Throws on a damaged row or a repeated id, and
    /// the table is then empty.
    void ParseData(std::string_view bytes);

protected:
    /// Position of the row in file order, or -1.
    int IndexOf(int id) const;

private:
    /// Returns the new row's id.
    virtual int AddRow(BinaryReader& body) = 0;
    virtual void RemoveAllRows() = 0;

    std::unordered_map<int, int> indexById;
};

/// Rows by id and in file order. A `Row` has an `int Id` and a `ParseDataRow(BinaryReader&)` that throws on bad bytes.
/// Once the table is read its rows stay where they are.
template <class Row>
class DataTable final : public DataTableBase {
public:
    /// Null when there is no such row.
    const Row* GetDataRow(int id) const {
        const int index = IndexOf(id);
        return index < 0 ? nullptr : &rows[index];
    }

    std::span<const Row> GetAllDataRows() const { return rows; }

private:
    int AddRow(BinaryReader& body) override {
        Row& row = rows.emplace_back();
        row.ParseDataRow(body);
        return row.Id;
    }

    void RemoveAllRows() override { rows.clear(); }

    std::vector<Row> rows;
};

} // namespace Orbek
