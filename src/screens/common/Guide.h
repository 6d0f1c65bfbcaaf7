#pragma once

#include "core/events/GameEnums.h"

namespace Orbek {

class Node;

/// How a screen takes part in the tutorial.
namespace Guide {

/// Asks for the finger on a widget if the step is pending.
void Point(const void* sender, Node& target, GuideStep step);
/// Marks a pending step as done and takes the finger away.
void Complete(const void* sender, GuideStep step);

} // namespace Guide
} // namespace Orbek
