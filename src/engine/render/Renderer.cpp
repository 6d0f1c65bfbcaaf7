/*
 * Draws a list through SDL, with one geometry call for each batch. `Draw` first drops the copies
 * of textures that are gone, then lets `Clear` fill the background and place the viewport.
 * `Upload` finds or refreshes the copy of a batch's texture, and `Create` builds a new one. The
 * render target is left as the caller set it, while clip and viewport are reset at the end.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace Orbek {
namespace {

constexpr Pixel MarginColor{0x15, 0x10, 0x26, 0xFF};

std::string_view BackendOf(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    return info.name;
}

/// SDL's software renderer truncates a quad's corner and its size separately, which opens seams between neighbours.
std::vector<DrawList::Vertex> OnWholePixels(std::span<const DrawList::Vertex> vertices) {
    std::vector<DrawList::Vertex> snapped(vertices.begin(), vertices.end());
    // Rounds to the nearest pixel, with halves going down: 10.5 becomes 10 and 10.6 becomes 11.
    // Corners at the same position stay together.
    for (DrawList::Vertex& vertex : snapped)
        vertex.position = glm::ceil(vertex.position - 0.5f);
    return snapped;
}

/// Atlases are baked larger than a small window shows them, and linear filtering alone breaks up their ink lines below
/// half size. SDL has no mipmaps, so they are added behind its back where it draws with OpenGL.
void AddMipmaps(SDL_Renderer* device, SDL_Texture* texture) {
    if (BackendOf(device) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object"))
        return;
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (!set || !generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    // Deeper levels would mix neighbouring sprites. The bias keeps the sharper level for as long as it does not alias.
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.75f);
    // The level limit is already set, so this makes only the levels at half and at a quarter of
    // the size. Like the settings around it, it acts on the texture bound above.
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

void SetDrawColor(SDL_Renderer* device, Pixel color) {
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
}

} // namespace

Renderer::Renderer(SdlPtr<SDL_Renderer> sdlRenderer) : device(std::move(sdlRenderer)) {
    // Also catches a caller whose attempts to create a renderer all failed, so the other methods
    // can use the device unchecked.
    if (!device)
        ThrowSdlError("cannot start drawing");
}

void Renderer::Draw(const DrawList& list, int left) {
    // The map's keys are plain addresses, which a new texture may reuse. The weak pointer tells
    // whether the texture that was copied still exists.
    std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
    Clear(list, left);

    std::span<const DrawList::Vertex> vertices = list.Vertices();
    // Declared outside the branch because `vertices` then points into it until the last batch is
    // drawn.
    std::vector<DrawList::Vertex> snapped;
    if (BackendOf(Device()) == "software")
        vertices = snapped = OnWholePixels(vertices);

    constexpr int Stride = sizeof(DrawList::Vertex);
    SDL_SetRenderDrawBlendMode(Device(), SDL_BLENDMODE_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::Clip& clip = batch.clip;
        const SDL_Rect clipRect{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        // SDL gets pointers into the first vertex and steps from there by `Stride`, which is why a
        // batch's indices count from its own first vertex.
        const DrawList::Vertex& first = vertices[static_cast<std::size_t>(batch.firstVertex)];
        SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
        SDL_RenderSetClipRect(Device(), &clipRect);
        SDL_RenderGeometryRaw(Device(), texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              batch.vertexCount, list.Indices().data() + batch.firstIndex, batch.indexCount,
                              sizeof(int));
    }
    // Both settings would otherwise stay in force for whatever is drawn next on this device.
    SDL_RenderSetClipRect(Device(), nullptr);
    SDL_RenderSetViewport(Device(), nullptr);
}

void Renderer::Clear(const DrawList& list, int left) {
    const Pixel background = Pixel::From(list.ClearColor());
    SetDrawColor(Device(), left > 0 ? MarginColor : background);
    SDL_RenderClear(Device());

    const SDL_Rect screen{left, 0, static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y)};
    // SDL counts vertices and clip rectangles from the viewport's corner, so the list's
    // coordinates need no shift by `left`.
    SDL_RenderSetViewport(Device(), &screen);
    // `SDL_RenderClear` ignores the viewport and has given the whole target the margin's colour.
    // The fill keeps to the viewport and puts the list's background there. Without a margin, the
    // clear has already used the background.
    if (left > 0) {
        SetDrawColor(Device(), background);
        SDL_SetRenderDrawBlendMode(Device(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(Device(), nullptr);
    }
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    // A texture not seen before gets an empty entry here, whose weak pointer counts as expired and
    // so leads to `Create`.
    Copy& copy = copies[&texture];
    const bool changed = texture.changedBottom > texture.changedTop;
    // A picture from a file has mipmaps, which a partial update would leave stale.
    if (copy.original.expired() || (changed && !texture.file.empty())) {
        copy = {texture.identity, Create(texture)};
    } else if (changed) {
        // The changed rows run from `changedTop` up to but not including `changedBottom`: 10 and
        // 20 update ten rows. Equal values mean that nothing changed.
        const SDL_Rect rows{0, texture.changedTop, texture.Width(), texture.changedBottom - texture.changedTop};
        SDL_UpdateTexture(copy.texture.get(), &rows, &texture.Pixels().At(0, rows.y), texture.Pixels().Pitch());
    }
    // Holds after a full copy as well, since that contains the changed rows.
    texture.changedTop = texture.changedBottom = 0;
    return copy.texture.get();
}

bool Renderer::Holds(const Texture& texture) const {
    // Looks up without adding an entry. One whose texture is gone may remain until the next
    // `Draw`, so finding it is not enough.
    const auto copy = copies.find(&texture);
    return copy != copies.end() && !copy->second.original.expired();
}

SdlPtr<SDL_Texture> Renderer::Create(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    SdlPtr<SDL_Texture> copy(
        SDL_CreateTexture(Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!copy)
        ThrowSdlError("cannot create a texture");
    SDL_UpdateTexture(copy.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    if (!texture.file.empty())
        AddMipmaps(Device(), copy.get());
    // Comes after the upload, which still reads the bitmap's pixels.
    texture.ReleasePixels();
    return copy;
}

} // namespace Orbek
