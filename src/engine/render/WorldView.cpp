/*
 * Draws a frame: it collects the active renderers, sorts them by depth, groups those of equal
 * depth by texture and lets each one add itself to the draw list.
 */
#include "engine/render/WorldView.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Orbek {

void WorldView::Draw(DrawList& list) {
    Camera* camera = Camera::Main();
    if (!camera)
        return;

    list.SetClearColor(camera->clearColor);
    // Comes before Sort, so that what listeners change in layers, orders or textures counts in
    // this frame.
    aboutToDraw.Emit();
    Sort();
    const Affine worldToScreen = camera->WorldToScreen();
    const Affine pixelsToUnits = Affine::From(Vec2(0), 0, Vec2(1 / PixelsPerUnit));
    // The rightmost transform applies first: pixels become units, then the node places them in the
    // world, then the camera on the screen.
    for (const Entry& entry : sorted)
        entry.renderer->Draw(list, worldToScreen * entry.renderer->GetNode().WorldTransform() * pixelsToUnits);
    camera->rendered.Emit(list);
}

void WorldView::Sort() {
    sorted.clear();
    renderers.ForEach([&](WorldRenderer& renderer) {
        sorted.push_back({{renderer.sortingLayer, renderer.sortingOrder}, renderer.BatchTexture(), &renderer});
    });
    std::ranges::stable_sort(sorted, {}, &Entry::depth);

    // Among equals, the textures keep the order in which they first appear; their addresses would differ by run.
    for (auto next = sorted.begin(); next != sorted.end();) {
        // A copy, since the partition below moves the entries about.
        const Entry first = *next++;
        const auto end = std::find_if(next, sorted.end(), [&](const Entry& e) { return e.depth != first.depth; });
        // Textures A B A B of one depth become A A B B: the first A draws the other one up behind
        // it, and the next round starts at B.
        next = std::stable_partition(next, end, [&](const Entry& e) { return e.texture == first.texture; });
    }
}

void RegisterRenderComponents(TypeRegistry& types) {
    types.AddComponent<Camera>("Camera");
    types.AddComponent<LineRenderer>("LineRenderer");
    types.AddComponent<SpriteRenderer>("SpriteRenderer");
    types.AddComponent<WorldText>("WorldText");
}

} // namespace Orbek
