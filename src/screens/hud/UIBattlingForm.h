#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"

namespace Orbek {

/// The head-up display of a battle run. It is open from the run's start to its end.
class UIBattlingForm final : public UGuiFormEx {
public:
    /// Tells the display which level of the run is being played.
    void UpdateLevelInfo(const UIBattlingParam& param) { level = param; }

private:
    UIBattlingParam level;
};

} // namespace Orbek
