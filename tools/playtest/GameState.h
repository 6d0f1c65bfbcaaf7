#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Orbek {

class Playtest;

/// What the `state` command answers: where the game is, how the battle stands, and the profile as it would be saved.
nlohmann::ordered_json DescribeGameState(const Playtest& playtest);

} // namespace Orbek
