#pragma once

#include "core/forms/UGuiFormEx.h"

namespace Orbek {

/// Fills the margins outside the screen's safe area. It is all template.
class UIMask final : public UGuiFormEx {};

} // namespace Orbek
