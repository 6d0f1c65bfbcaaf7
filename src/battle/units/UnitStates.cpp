/*
 * Drives the attack cycle by letting each state poll the unit once per update and change state
 * when a toggle is set. `OnUpdate` handles pause and stun for all the states before their own
 * `Act` runs. Each state plays its animation on its first `Act`, then keeps the target up to date
 * and consumes its toggle.
 */
#include "battle/units/UnitStates.h"

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

// A pause outranks a stun: a paused unit keeps its state. A stunned one drops back to prepare and
// stays there without acting, so it neither searches nor starts to walk.
void UnitState::OnUpdate(UnitFsm& fsm, float, float) {
    EntityUnitLogicBase& owner = fsm.GetOwner();
    if (owner.IsPause())
        return;
    if (!owner.IsStunned())
        Act(fsm, owner);
    else if (!fsm.IsIn<UnitPrepareState>())
        fsm.ChangeState<UnitPrepareState>();
}

void UnitPrepareState::OnEnter(UnitFsm& fsm) {
    UnitState::OnEnter(fsm);
    fsm.GetOwner().atkEventCount = 0;
}

void UnitPrepareState::Act(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    owner.UpdateTargetEntity();
    if (owner.IsTargetInRange())
        fsm.ChangeState<UnitAnticipationState>();
    else if (IsFirstToPlay())
        owner.PlayMove();
}

void UnitAnticipationState::Act(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (IsFirstToPlay())
        owner.PlayAnticipation();
    owner.UpdateTargetEntity();
    // Taking the toggle clears it, so one signal moves the cycle on only once.
    if (std::exchange(owner.stateToggles.Anticipation2Strike, false))
        fsm.ChangeState<UnitStrikeState>();
}

void UnitStrikeState::OnEnter(UnitFsm& fsm) {
    UnitState::OnEnter(fsm);
    // A strike that was broken off may have left this set, which would end the new one at its
    // first update.
    fsm.GetOwner().stateToggles.Strike2Recovery = false;
}

void UnitStrikeState::Act(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (IsFirstToPlay())
        owner.PlayStrike();
    // After the first attack event the strike runs on, with its target no longer updated here. The
    // count goes back to 0 on entering prepare.
    if (owner.atkEventCount == 0) {
        owner.UpdateTargetEntity();
        if (!owner.IsTargetInRange()) {
            owner.StopStrike();
            owner.ResetStrikeAction();
            fsm.ChangeState<UnitPrepareState>();
            // Without this return, a waiting toggle could ask for a second change of state in the
            // same update.
            return;
        }
    }
    if (std::exchange(owner.stateToggles.Strike2Recovery, false))
        fsm.ChangeState<UnitRecoveryState>();
}

void UnitRecoveryState::Act(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (IsFirstToPlay())
        owner.PlayRecovery();
    owner.UpdateTargetEntity();
    if (std::exchange(owner.stateToggles.Recovery2Prepare, false))
        fsm.ChangeState<UnitPrepareState>();
}

} // namespace Orbek
