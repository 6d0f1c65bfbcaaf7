/*
 * Sorts active components into lists by state and walks those lists each tick. A component waits
 * in `starting` until StartComponents marks it started; Join then files it by its `updates` and
 * `physicsSteps` flags, and Leave undoes the same choice. Destroyed nodes are kept in `destroyed`
 * until CollectDestroyed frees them.
 */
#include "engine/scene/Scene.h"

namespace Orbek {

Scene::Scene() : root(new Node("")) {
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    Clear();
}

void Scene::StartComponents() {
    // Starting may activate further components, and they too must start before their first update.
    for (bool startedAny = true; startedAny;) {
        startedAny = false;
        starting.ForEach([&](Component& component) {
            startedAny = true;
            starting.Remove(component);
            // Set before Join, which would otherwise put the component back into `starting` and
            // keep this loop going.
            component.started = true;
            Join(component);
            component.OnStart();
        });
    }
}

void Scene::Update() {
    StartComponents();
    updating.ForEach([this](Component& component) {
        component.OnUpdate();
        // Checked after the call, since OnUpdate may itself have cleared the flag.
        if (!component.updates)
            updating.Remove(component);
    });
}

void Scene::PhysicsStep(float seconds) {
    stepping.ForEach([&](Component& component) {
        component.OnPhysicsStep(seconds);
        if (!component.physicsSteps)
            stepping.Remove(component);
    });
}

void Scene::CollectDestroyed() {
    destroyed.clear();
}

void Scene::Clear() {
    // Repeats until the root is childless, so nodes added during destruction go too.
    while (root->ChildCount() > 0)
        root->DestroyChildren();
    CollectDestroyed();
}

void Scene::Join(Component& component) {
    if (!component.started) {
        starting.Add(component);
        return;
    }
    if (component.updates)
        updating.Add(component);
    if (component.physicsSteps)
        stepping.Add(component);
}

void Scene::Leave(Component& component) {
    if (!component.started) {
        starting.Remove(component);
        return;
    }
    if (component.updates)
        updating.Remove(component);
    if (component.physicsSteps)
        stepping.Remove(component);
}

} // namespace Orbek
