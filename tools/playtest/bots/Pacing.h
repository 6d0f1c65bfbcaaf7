#pragma once

#include "playtest/bots/Bots.h"

namespace Orbek {

/// Plays five new profiles, from the options' seed upwards, and prints the figures by which the game is paced as a
/// Markdown table. Each is played until all figures are known, or to the limit of minutes.
int MeasurePacing(const EngineOptions& options, const BotLimits& limits);

} // namespace Orbek
