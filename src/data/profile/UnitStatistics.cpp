/*
 * Formats the two per-unit records as one line of name:value pairs for text output. `unitId` is
 * left out of both, and each text ends in a space, so texts can follow one another.
 */
#include "data/profile/UnitStatistics.h"

#include <fmt/core.h>

namespace Orbek::Data {

std::string LevelOurUnitNumData::ToString() const {
    return fmt::format("unit_name:{} my_unit_residue_num:{} my_unit_deaths_num:{} my_unit_total_num:{} ", unit_name,
                       my_unit_residue_num, my_unit_deaths_num, my_unit_total_num);
}

std::string LevelOurUnitPowerLevelData::ToString() const {
    return fmt::format(
        "unit_name:{} unit_sum_levelup:{} unit_attack_levelup:{} unit_hp_levelup:{} unit_speed_levelup:{} ", unitName,
        unit_sum_levelup, unit_attack_levelup, unit_hp_levelup, unit_speed_levelup);
}

} // namespace Orbek::Data
