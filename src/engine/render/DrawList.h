#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <span>
#include <vector>

namespace Orbek {

/// How a sprite is coloured.
struct Paint {
    Color tint{1, 1, 1, 1};
    bool gray = false;
    /// How far the sprite is blended to `flashColor`, 0..1. Needs an atlas with silhouettes.
    float flash = 0;
    Color flashColor{1, 1, 1, 1};
};

/// A corner of a custom mesh. `uv` is in 0..1 from the bottom left of the mesh's sprite.
struct MeshVertex {
    Vec2 position{0, 0};
    Color color{1, 1, 1, 1};
    Vec2 uv{0, 0};
};

/// The triangles of one frame, back to front, gathered into as few draw calls as their order allows: a new one starts
/// only where the texture or the clip changes. It is plain memory; a `Renderer` draws it.
///
/// Every `toScreen` maps the shape's own space to screen pixels, which count from the bottom left.
class DrawList {
public:
    /// As the graphics card takes it: in pixels from the top left, with texture coordinates from the top left.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// Whole pixels from the top left.
    struct Clip {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool operator==(const Clip&) const = default;
    };

    /// One draw call. Its indices count from `firstVertex`.
    struct Batch {
        const Texture* texture = nullptr;
        Clip clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Starts an empty frame, keeping the memory of the last one.
    void Begin(Vec2 screenSize);
    void SetClearColor(const Color& color) { clearColor = color; }

    /// Confines what follows to `screenRect`, within the clips already pushed.
    void PushClip(const Rect& screenRect);
    void PopClip();
    /// Whether anything inside `rect` could be seen through the current clip.
    bool IsVisible(const Affine& toScreen, const Rect& rect) const;

    /// A sprite at its design size, its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Paint& paint = {});
    /// A sprite stretched over `rect`.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint = {});
    /// Nine-slice. Borders too wide for `rect` shrink together, so round ends stay round.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint = {});
    /// Copies of a sprite at its design size, filling `rect` from the bottom left.
    void AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint = {});
    /// Shows in `rect` the part `window` of an endless repetition of a sprite, in which one copy is 1 x 1. A window
    /// inside 0..1 crops the sprite.
    void AddWindow(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& window,
                   const Paint& paint = {});

    /// Without a texture the quad is plain colour.
    void AddQuad(const Texture* texture, const UvRect& uv, const Affine& toScreen, const Rect& rect, Pixel color);
    void AddRect(const Affine& toScreen, const Rect& rect, const Color& color);
    /// Triangles, three indices each. Without a sprite they are plain colour. The flash is not drawn.
    void AddMesh(const Sprite* sprite, const Affine& toScreen, std::span<const MeshVertex> corners,
                 std::span<const int> triangles, const Paint& paint = {});
    /// A line between two screen points, `width` pixels wide.
    void AddLine(Vec2 from, Vec2 to, float width, const Color& color);

    /// For a finished frame: moves batches past those that they do not overlap, to join others of their texture. A form
    /// goes back and forth between plates, icons and letters, and would otherwise take a call for each.
    void MergeBatches();

    int DrawCalls() const { return static_cast<int>(batches.size()); }
    Vec2 ScreenSize() const { return screenSize; }
    const Color& ClearColor() const { return clearColor; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }

private:
    /// Draws in `rect` the part of a sprite between `from` and `to`, in 0..1 from its bottom left.
    void AddPart(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Vec2 from, Vec2 to,
                 const Paint& paint);
    /// Counts new geometry into the batch for `texture` and returns the batch's index of its first vertex.
    int Extend(const Texture* texture, const Clip& clip, int vertexCount, int indexCount);
    Vec2 FromTop(Vec2 screenPoint) const { return {screenPoint.x, screenSize.y - screenPoint.y}; }

    Vec2 screenSize{0, 0};
    Color clearColor{0, 0, 0, 1};
    std::vector<Clip> clips{Clip{}};
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Kept between frames only for their memory.
    std::vector<Vertex> unmergedVertices;
    std::vector<int> unmergedIndices;
};

} // namespace Orbek
