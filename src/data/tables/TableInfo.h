#pragma once

#include <array>
#include <string_view>

namespace Orbek {

/// What a row struct says about its table. The struct's fields, in order, are the table's columns: both readers and the
/// writer follow them (see RowCodec.h), so a new column is one new field.
struct TableInfo {
    std::string_view name;
    /// Fields of the text form that hold a designer's remark and are no column. Field 0 never is one.
    std::array<unsigned, 2> commentFields{};
};

} // namespace Orbek
