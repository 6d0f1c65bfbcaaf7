#pragma once

#include "engine/base/Lifetime.h"

#include <functional>

namespace Orbek {

class Button;

/// Answers each click with the sound of a button, and then with `action`. A button that has a sound of its own, or
/// none, is connected through its `clicked`.
void ConnectClick(Button& button, Lifetime lifetime, std::function<void()> action);

} // namespace Orbek
