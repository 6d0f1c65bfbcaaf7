#pragma once

#include "engine/base/Lifetime.h"

namespace Orbek {

class UIBehavior;

/// Answers a press that is refused: "fullTipsBg" floats from "startPoint" to "endPoint", with the sound of a button.
/// False, and nothing happens, while it is still on its way.
bool ShowRisingTip(const UIBehavior& widgets, const Lifetime& lifetime);

} // namespace Orbek
