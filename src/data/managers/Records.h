#pragma once

#include <fmt/core.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orbek::Data {

/// A manager's records in the order they were added, found by their `Id`. They never move, so they may point to each
/// other.
template <class Record>
class Records {
public:
    const Record& Add(Record record) {
        const Record& added = records.emplace_back(std::move(record));
        byId.emplace(added.Id, &added);
        return added;
    }

    template <class Rows>
    void AddAll(const Rows& rows) {
        for (const auto& row : rows)
            Add(Record{row});
    }

    /// Null when there is none.
    const Record* Find(int id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }

    /// Throws, naming the table and the id, unless each of `ids` has a record. For the rows that the game looks up by
    /// fixed ids, so that a table without one fails its load rather than a screen that needs it.
    template <class Ids>
    void Require(const Ids& ids) const {
        for (const auto id : ids)
            if (!Find(static_cast<int>(id)))
                throw std::runtime_error(
                    fmt::format("The table {0} has no row {1}.", Record::Table.name, static_cast<int>(id)));
    }

    /// Throws the error of `Damaged` at the first record of which `fault` says what is wrong.
    template <class Fault>
    void RefuseDamaged(Fault fault) const {
        for (const Record& record : records)
            if (const std::optional<std::string> what = fault(record))
                throw Damaged(record, *what);
    }

    /// The error for a record that the game cannot use, naming the table, the id and what is wrong.
    static std::runtime_error Damaged(const Record& record, std::string_view what) {
        return std::runtime_error(
            fmt::format("The table {0} has a damaged row {1}: {2}.", Record::Table.name, record.Id, what));
    }

    std::vector<const Record*> All() const {
        std::vector<const Record*> all;
        for (const Record& record : records)
            all.push_back(&record);
        return all;
    }

    void Clear() {
        byId.clear();
        records.clear();
    }

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::deque<Record> records;
    std::unordered_map<int, const Record*> byId;
};

} // namespace Orbek::Data
