#pragma once

#include "engine/base/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <deque>
#include <unordered_map>

namespace Orbek {

class Typeface;

/// The glyphs on screen, white, each rasterised at the size it is shown. All fonts and outlines share one texture, so
/// any number of texts in a row is one draw call.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    /// Lengths are in pixels.
    struct Key {
        const Typeface* face = nullptr;
        unsigned glyph = 0;
        float size = 0;
        /// How far right of a whole pixel the pen is.
        float shift = 0;
        /// 0 for the letter itself.
        float outline = 0;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        /// Null for a blank glyph.
        const Texture* texture = nullptr;
        UvRect uv;
        /// In pixels from the pen.
        Rect bounds;
    };

    /// The largest `Key::size`; larger text is stretched.
    static constexpr float MaxSize = 256;

    /// Call before a frame's first text: when glyphs have spilled over into another page, the atlas starts afresh.
    void BeginFrame();
    const Entry& Find(const Key& key);

    int PagesInUse() const { return page + 1; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Entry Add(const Key& key);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::deque<Texture> pages;
    int page = 0;
    std::vector<Shelf> shelves;
};

} // namespace Orbek
