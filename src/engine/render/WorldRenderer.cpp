/*
 * Reads where a renderer lies in the drawing order, and lists it with the WorldView for as long as
 * it is active.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/WorldView.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void WorldRenderer::Configure(const Properties& properties) {
    using enum SortingLayer;
    properties.ReadChoice("sortingLayer", sortingLayer,
                          {{"Background", Background},
                           {"Ground", Ground},
                           {"Bricks", Bricks},
                           {"Units", Units},
                           {"Effects", Effects},
                           {"HealthBars", HealthBars},
                           {"HealthText", HealthText},
                           {"Overlay", Overlay}});
    properties.Read("sortingOrder", sortingOrder);
}

// Joining here and not at creation makes the order of activation decide between equal depths, so a
// renderer that is hidden and shown again goes behind its equals in the list.
void WorldRenderer::OnActivate() {
    WorldView::Get().renderers.Add(*this);
}

void WorldRenderer::OnDeactivate() {
    WorldView::Get().renderers.Remove(*this);
}

} // namespace Orbek
