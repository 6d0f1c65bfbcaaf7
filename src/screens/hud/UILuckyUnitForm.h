#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "screens/hud/BattlePopupForm.h"

#include <vector>

namespace Orbek {

class Button;
class UILuckyUnitCell;

namespace Data {
struct UnitData;
}

/// The kinds that a run has yet to unlock, by id.
using LockedUnits = OrderedMap<int, const Data::UnitData*>;

/// The lucky wheel. A light runs round its cells and stops on two neighbours, between which the player then picks.
/// It is opened with `LockedUnits`.
class UILuckyUnitForm final : public BattlePopupForm {
protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    int CellsCount() const { return static_cast<int>(uILuckyUnitCells.size()); }
    UILuckyUnitCell& CellAt(int index) const;

    void FillCells(const LockedUnits& unitDatas);
    void Rotate();
    void SetSelIndex(int value);
    void FinishAnim();

    void OnContinueBtnClick();
    void OnUnitChosen() { Close(); }

    /// Seconds for which a cell lights up and dies down.
    float onTime = 0.5f;
    float offTime = 0.2f;
    float animTime = 5;
    /// Full turns before the one that ends on the result.
    int laps = 1;

    Button* continueBtn = nullptr;
    std::vector<UILuckyUnitCell*> uILuckyUnitCells;
    int resultIndex = 0;
    int selIndex = 0;
    TweenHandle tween;
};

} // namespace Orbek
