#pragma once

#include "core/forms/UGuiFormEx.h"

namespace Orbek {

/// A popup over a running battle. Time stands still while it is open and runs again however it closes; it does not
/// outlast the run.
class BattlePopupForm : public UGuiFormEx {
protected:
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown) override;
};

} // namespace Orbek
