/*
 * Reads the canvas's sorting order and keeps it registered with `UISystem` while it is active.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Properties.h"
#include "engine/ui/UISystem.h"

namespace Orbek {

bool Canvas::IsRoot() const {
    // Starts at the parent, so that the canvas cannot find itself.
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParents<Canvas>();
}

void Canvas::Configure(const Properties& properties) {
    properties.Read("sortingOrder", sortingOrder);
}

void Canvas::OnActivate() {
    UISystem::Get().canvases.Add(*this);
}

void Canvas::OnDeactivate() {
    UISystem::Get().canvases.Remove(*this);
}

} // namespace Orbek
