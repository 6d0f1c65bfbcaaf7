/*
 * Works out whether a component is active from its own switch and its node, and calls it only when
 * that changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Orbek {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActivity();
}

Lifetime Component::WhileAlive() const {
    return owner->WhileAlive();
}

Lifetime Component::WhileActive() const {
    return owner->WhileActive();
}

void Component::RefreshActivity() {
    const bool wanted = enabled && created && owner->ActiveInHierarchy();
    if (wanted == active)
        return;
    // Set before the callbacks, so that one which calls SetEnabled is compared with the new state.
    active = wanted;
    if (active) {
        Scene::Get().Join(*this);
        OnActivate();
    } else {
        Scene::Get().Leave(*this);
        OnDeactivate();
    }
}

} // namespace Orbek
