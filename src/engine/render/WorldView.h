#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

#include <utility>
#include <vector>

namespace Orbek {

class Camera;
class DrawList;
class Texture;
class TypeRegistry;
class WorldRenderer;
enum class SortingLayer;

/// The active cameras and renderers, and the drawing of the one through the other.
class WorldView : public Service<WorldView> {
public:
    /// Emitted before each frame, for whatever is brought up to date only when it can be seen.
    Signal<> aboutToDraw;

    /// Draws nothing without a camera.
    void Draw(DrawList& list);

private:
    friend class Camera;
    friend class WorldRenderer;

    struct Entry {
        std::pair<SortingLayer, int> depth;
        const Texture* texture;
        WorldRenderer* renderer;
    };

    void Sort();

    std::vector<Camera*> cameras;
    ActiveList<WorldRenderer> renderers;
    std::vector<Entry> sorted;
};

void RegisterRenderComponents(TypeRegistry& types);

} // namespace Orbek
