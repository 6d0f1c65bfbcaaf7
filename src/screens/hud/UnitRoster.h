#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"
#include "screens/hud/UILuckyUnitForm.h"

#include <vector>

namespace Orbek {

class Button;
class Label;
class ObjectTemplate;
class RunTallies;
class ScrollView;

/// The army's panel during one run: the head count, an upgrade row for each kind of unit, and the button that buys
/// the next kind.
class UnitRoster {
public:
    /// For one opening of the form. The unlock button spends the food of `runTallies`.
    UnitRoster(const UGuiForm& form, RunTallies& runTallies, const ObjectTemplate& upgradeRowTemplate);

    /// For when the food has changed.
    void RefreshUnlockButton();
    /// Leaves the first row, which is the form's own.
    void RemoveUnlockedRows();

private:
    float UnlockPrice() const;
    void ShowUnlockOffer();
    void ShowUnitCount();
    void AnnounceUnitCap() const;
    void UnlockNewUnit(const Data::UnitData& unit);
    void ScrollToNewestRow() const;

    void OnUnlockNewUnitBtnClick();
    void OnUnlockNewUnit(const ChooseUnitCellEventArgs& event);
    void OnChangeOurUnitNum(const ChangeOurUnitNumEventArgs& event);

    const UGuiForm& hud;
    RunTallies& tallies;
    const ObjectTemplate& rowTemplate;
    ScrollView& scrollView;
    Node& rows;
    Button& unlockButton;
    Label& unlockPriceText;
    Label& armyNumText;

    LockedUnits lockUnitDataDic;
    std::vector<Node*> unlockUnitList;
    /// The kinds paid for, the first one included.
    int unlockUnitNum = 1;
    float currentUnitNum = 0;
    float unitMaxNum = 0;
    EventSubscriber events;
};

} // namespace Orbek
