#pragma once

#include <string_view>

namespace Orbek {

/// Prints what the benchmarks measure, each figure beside its limit.
class Figures {
public:
    void AtMost(std::string_view what, double value, double limit) { Print(what, value, "<=", limit, value <= limit); }
    void AtLeast(std::string_view what, double value, double limit) { Print(what, value, ">=", limit, value >= limit); }
    /// A figure without a limit, which explains others.
    static void Note(std::string_view what, double value);

    bool AllHold() const { return allHold; }

private:
    void Print(std::string_view what, double value, std::string_view relation, double limit, bool holds);

    bool allHold = true;
};

} // namespace Orbek
