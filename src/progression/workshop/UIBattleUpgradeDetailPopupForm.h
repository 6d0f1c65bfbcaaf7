#pragma once

#include "core/forms/UGuiFormEx.h"

namespace Orbek {

namespace Data {
struct WorkshopData;
}

/// Says what a workshop attribute does and how far it goes. Opened with the attribute's id, an `int`.
class UIBattleUpgradeDetailPopupForm final : public UGuiFormEx {
protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    void Show(const Data::WorkshopData& attribute) const;
};

} // namespace Orbek
