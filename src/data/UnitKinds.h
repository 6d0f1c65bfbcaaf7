#pragma once

#include "data/Enums.h"

#include <array>

namespace Orbek {

/// The kinds that a run can field.
inline constexpr std::array UnitKinds{EnumUnit::Warrior, EnumUnit::Archer, EnumUnit::Blade, EnumUnit::Cannon,
                                      EnumUnit::Healer};
/// The one that every run starts with.
inline constexpr EnumUnit FirstUnitKind = UnitKinds.front();

} // namespace Orbek
