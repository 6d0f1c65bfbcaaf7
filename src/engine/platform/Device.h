#pragma once

#include <string>

/// What the game knows about the machine it runs on.
namespace Orbek::Device {

/// The player's language and region as "zh-CN" or "en-US"; empty when the system names none.
std::string CultureName();
/// The English name of the player's region, such as "Germany".
std::string RegionName();
std::string Model();
std::string OperatingSystem();

} // namespace Orbek::Device
