#pragma once

#include "framework/fsm/Fsm.h"

namespace Orbek {

/// Owns the state machines and updates them in the order they were made.
class FsmManager {
public:
    /// `CreateFsm<Owner, Idle, Walk>(owner).Start<Idle>()`. The owner must destroy the machine before it goes itself.
    template <class Owner, class... States>
    Fsm<Owner>& CreateFsm(Owner& owner) {
        std::vector<std::unique_ptr<FsmState<Owner>>> states;
        states.reserve(sizeof...(States));
        (states.push_back(std::make_unique<States>()), ...);
        return CreateFsm(owner, std::move(states));
    }

    template <class Owner>
    Fsm<Owner>& CreateFsm(Owner& owner, std::vector<std::unique_ptr<FsmState<Owner>>> states) {
        machines.push_back(std::make_unique<Fsm<Owner>>(owner, std::move(states)));
        return static_cast<Fsm<Owner>&>(*machines.back());
    }

    /// Leaves the current state. Safe from inside the machine's own states: the memory goes at the next update.
    void DestroyFsm(FsmBase& fsm);

    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    std::vector<std::unique_ptr<FsmBase>> machines;
    bool anyDestroyed = false;
};

} // namespace Orbek
