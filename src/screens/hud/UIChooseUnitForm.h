#pragma once

#include "screens/hud/BattlePopupForm.h"

#include <vector>

namespace Orbek {

struct ChooseUnitCellEventArgs;

namespace Data {
struct UnitData;
}

/// One kind for each card of the pick.
using OfferedUnits = std::vector<const Data::UnitData*>;

/// The two kinds that the lucky wheel drew, of which the player takes one. It is opened with `OfferedUnits`.
class UIChooseUnitForm final : public BattlePopupForm {
protected:
    void OnOpen(const std::any& userData) override;

private:
    void OnUnitChosen(const ChooseUnitCellEventArgs& event);
};

} // namespace Orbek
