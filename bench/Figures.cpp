/*
 * Prints figures in aligned columns, where one missed limit turns `allHold` false for good and a
 * Note leaves it alone.
 */
#include "Figures.h"

#include <fmt/core.h>

namespace Orbek {

void Figures::Note(std::string_view what, double value) {
    fmt::print("  {:<60}{:>9.2f}\n", what, value);
}

void Figures::Print(std::string_view what, double value, std::string_view relation, double limit, bool holds) {
    fmt::print("  {:<60}{:>9.2f}  {} {:<5}{}\n", what, value, relation, limit, holds ? "ok" : "MISSED");
    allHold = allHold && holds;
}

} // namespace Orbek
