#pragma once

#include "framework/fsm/Fsm.h"

// The attack cycle: prepare, anticipation, strike, recovery, and round again. The states keep no time of their own;
// they move on when the unit's animations and timers set its toggles.
namespace Orbek {

class EntityUnitLogicBase;
using UnitFsm = Fsm<EntityUnitLogicBase>;

/// Stands still in a pause, and gives the attack up when the unit is stunned.
class UnitState : public FsmState<EntityUnitLogicBase> {
public:
    void OnEnter(UnitFsm&) override { isPlayed = false; }
    void OnUpdate(UnitFsm& fsm, float elapseSeconds, float realElapseSeconds) final;

protected:
    virtual void Act(UnitFsm& fsm, EntityUnitLogicBase& owner) = 0;
    /// True once for each visit to the state.
    bool IsFirstToPlay() { return !std::exchange(isPlayed, true); }

private:
    bool isPlayed = false;
};

/// Waits until the target is in range. Only in this state does the unit walk.
class UnitPrepareState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Act(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

/// The wind-up, which runs to its end whatever becomes of the target.
class UnitAnticipationState final : public UnitState {
    void Act(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

/// The attack itself. Until its first attack event it is called off when the target is out of reach.
class UnitStrikeState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Act(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

class UnitRecoveryState final : public UnitState {
    void Act(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

/// A rest between two attacks. No kind of unit takes one, so nothing leads here.
class UnitAttackIntervalState final : public UnitState {
    void Act(UnitFsm&, EntityUnitLogicBase&) override {}
};

} // namespace Orbek
