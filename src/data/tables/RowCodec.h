#pragma once

#include "data/tables/AssetRows.h"
#include "data/tables/BinaryReaderExtension.h"
#include "data/tables/BinaryWriter.h"
#include "data/tables/GameRows.h"
#include "data/tables/TableText.h"
#include "engine/base/Excerpt.h"

#include <boost/pfr/core.hpp>
#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>

/// Reads and writes any row struct by walking its fields. Heavy to compile: for the table loader and the bake only.
namespace Orbek::RowCodec {

/// Every table of the game, as one `Each<Row>` per row struct.
template <template <class> class Each>
using AllTables =
    std::tuple<Each<DRAssetsPath>, Each<DRBossEvent>, Each<DRCard>, Each<DRCardLevel>, Each<DRDungeonEvent>,
               Each<DREnemy>, Each<DREntity>, Each<DREntityGroup>, Each<DREpisode>, Each<DRFunction>, Each<DRGuide>,
               Each<DRItem>, Each<DRItemGroup>, Each<DRLevel>, Each<DRPoolParam>, Each<DRResearch>, Each<DRScene>,
               Each<DRShop>, Each<DRSound>, Each<DRSoundGroup>, Each<DRSoundPlayParam>, Each<DRUIForm>, Each<DRUIGroup>,
               Each<DRUnit>, Each<DRWorkshop>, Each<DRWorkshopGroup>>;

/// How one type of column is read, parsed and written. Enumerations are stored as their numbers.
template <class Value>
struct Column {
    static_assert(std::same_as<Value, int> || std::is_enum_v<Value>, "Tables have no column of this type.");

    static Value Read(auto& reader) { return static_cast<Value>(reader.Read7BitEncodedInt32()); }
    static Value Parse(std::string_view text) { return static_cast<Value>(TableText::ParseInt(text)); }
    static void Write(BinaryWriter& writer, Value value) { writer.Write7BitEncodedInt32(static_cast<int>(value)); }
};

/// No column means anything by a float that is not finite. The text reader does not parse one; this refuses its bytes.
template <>
struct Column<float> {
    static float Read(auto& reader) {
        const float value = reader.ReadSingle();
        if (!std::isfinite(value))
            throw std::runtime_error(fmt::format("a number column holds {}", value));
        return value;
    }
    static float Parse(std::string_view text) { return TableText::ParseFloat(text); }
    static void Write(BinaryWriter& writer, float value) { writer.WriteSingle(value); }
};

template <>
struct Column<bool> {
    static bool Read(auto& reader) { return reader.ReadBoolean(); }
    static bool Parse(std::string_view text) { return TableText::ParseBool(text); }
    static void Write(BinaryWriter& writer, bool value) { writer.WriteBoolean(value); }
};

template <>
struct Column<std::string> {
    static std::string Read(auto& reader) { return reader.ReadString(); }
    static std::string Parse(std::string_view text) { return std::string(text); }
    static void Write(BinaryWriter& writer, const std::string& value) { writer.WriteCountedBytes(value); }
};

template <>
struct Column<std::vector<int>> {
    static std::vector<int> Read(auto& reader) { return BinaryReaderExtension::ReadInt32Array(reader); }
    static std::vector<int> Parse(std::string_view text) { return TableText::ParseInt32Array(text); }
    static void Write(BinaryWriter& writer, const std::vector<int>& values) { writer.WriteInt32Array(values); }
};

/// Why a reader refuses the amount written so.
inline std::string BelowZero(std::string_view written) {
    return fmt::format("{} is below zero, and this column holds an amount", written);
}

template <class Number, Least least, int most>
struct Column<Amount<Number, least, most>> {
    using Value = Amount<Number, least, most>;

    static Value Read(auto& reader) { return FromBytes(Column<Number>::Read(reader)); }

    static Value Parse(std::string_view text) {
        const Number number = Column<Number>::Parse(text);
        if (const std::optional<std::string> refusal = Refusal(number, "'" + Excerpt(text) + "'"))
            throw std::invalid_argument(*refusal);
        return number;
    }

    static void Write(BinaryWriter& writer, Value amount) { Column<Number>::Write(writer, amount); }

    /// Bytes have no text to quote, and their reader refuses as the framework's does.
    static Value FromBytes(Number number) {
        if (const std::optional<std::string> refusal = Refusal(number, fmt::format("{}", number)))
            throw std::runtime_error(*refusal);
        return number;
    }

private:
    static std::optional<std::string> Refusal(Number number, std::string_view written) {
        if (number < 0)
            return BelowZero(written);
        if (least == Least::AboveZero && number == 0)
            return fmt::format("{} is zero, and this column holds an amount above zero", written);
        if (std::is_integral_v<Number> && number > most)
            return fmt::format("{} is above {}, the most that this column holds", written, most);
        return std::nullopt;
    }
};

template <Least least, int most>
struct Column<std::vector<Amount<int, least, most>>> {
    using Item = Amount<int, least, most>;

    static std::vector<Item> Read(auto& reader) {
        std::vector<Item> amounts;
        for (const int number : BinaryReaderExtension::ReadInt32Array(reader))
            amounts.push_back(Column<Item>::FromBytes(number));
        return amounts;
    }
    static std::vector<Item> Parse(std::string_view text) {
        std::vector<Item> amounts;
        for (const std::string_view part : TableText::Split(text, ','))
            amounts.push_back(Column<Item>::Parse(part));
        return amounts;
    }
    static void Write(BinaryWriter& writer, const std::vector<Item>& amounts) {
        writer.WriteInt32Array(std::vector<int>(amounts.begin(), amounts.end()));
    }
};

/// Fills a row from the bytes of its body. Throws when they are too few or malformed.
template <class Row, class Reader>
void Read(Reader& reader, Row& row) {
    boost::pfr::for_each_field(row, [&]<class Value>(Value& value) { value = Column<Value>::Read(reader); });
}

/// Appends a row, with its length, to a table file.
template <class Row>
void Write(BinaryWriter& file, const Row& row) {
    BinaryWriter body;
    boost::pfr::for_each_field(row, [&]<class Value>(const Value& value) { Column<Value>::Write(body, value); });
    file.WriteCountedBytes(body.Bytes());
}

/// The fields of a line that hold columns. Throws `std::invalid_argument` unless there are `columnCount` of them.
std::vector<std::string_view> ColumnFields(std::string_view line, const TableInfo& table, std::size_t columnCount);

/// A row from one tab-separated line, whose first field is ignored. Throws `std::invalid_argument`.
template <class Row>
Row Parse(std::string_view line) {
    const auto fields = ColumnFields(line, Row::Table, boost::pfr::tuple_size_v<Row>);
    auto field = fields.begin();
    Row row;
    boost::pfr::for_each_field(row, [&]<class Value>(Value& value) { value = Column<Value>::Parse(*field++); });
    return row;
}

} // namespace Orbek::RowCodec
