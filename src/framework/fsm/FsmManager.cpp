#include "framework/fsm/FsmManager.h"

namespace Orbek {

void FsmManager::DestroyFsm(FsmBase& fsm) {
    fsm.destroyed = true;
    anyDestroyed = true;
    fsm.Stop();
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (std::exchange(anyDestroyed, false)) {
        std::erase_if(machines, [](const auto& fsm) { return fsm->IsDestroyed(); });
    }
    // By index: a machine made during this pass is appended, and waits for the next tick.
    for (std::size_t i = 0, count = machines.size(); i < count; ++i) {
        machines[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    for (std::size_t i = 0; i < machines.size(); ++i) {
        DestroyFsm(*machines[i]);
    }
    machines.clear();
}

} // namespace Orbek
