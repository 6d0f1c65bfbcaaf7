#pragma once

#include <string>

namespace Orbek::Data {

/// How one unit kind fared in a level. The fields carry the names that the analytics report.
struct LevelOurUnitNumData {
    int unitId = 0;
    std::string unit_name;
    /// Alive at the end.
    int my_unit_residue_num = 0;
    int my_unit_deaths_num = 0;
    int my_unit_total_num = 0;

    std::string ToString() const;
};

/// The upgrades that one unit kind has had in a run.
struct LevelOurUnitPowerLevelData {
    int unitId = 0;
    std::string unitName;
    int unit_sum_levelup = 0;
    int unit_attack_levelup = 0;
    int unit_hp_levelup = 0;
    int unit_speed_levelup = 0;

    std::string ToString() const;
};

} // namespace Orbek::Data
