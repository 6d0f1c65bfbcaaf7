#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Orbek {

/// A picture that can be drawn. It costs nothing until a `Renderer` first takes it, so play without a window never
/// decodes one.
class Texture {
public:
    /// A PNG whose size is known from its index. By file, not by asset path: an update that arrives before the first
    /// draw must not pair the old index with the new picture. The asset path is what messages name.
    Texture(std::filesystem::path file, std::string assetPath, int width, int height);
    /// A writable texture.
    explicit Texture(Bitmap pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Empty for a writable texture.
    const std::string& AssetPath() const { return assetPath; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// What its pixels take once decoded.
    std::size_t Bytes() const { return std::size_t(width) * std::size_t(height) * sizeof(Pixel); }

    /// Pixels count from the bottom left; those outside the texture are ignored. A change shows at the next draw.
    void SetPixel(int x, int y, const Color& color);
    Pixel GetPixel(int x, int y) const;
    /// Copies in `patch`, which must fit, with its top left corner at (`left`, `top`) from the top left.
    void Write(const Bitmap& patch, int left, int top);

    /// The same picture without colour, as it is when first drawn.
    const Texture& Gray() const;

    /// Decodes the file, which is costly, and throws when it is not the picture described. The pixels are kept for the
    /// first draw.
    void Verify() const;

private:
    friend class Renderer;
    friend class TexturePreloader;

    /// Reads nothing that changes, so any thread may call it. Throws when the file is not the picture described.
    Bitmap Decode() const;
    /// A picture that can not be decoded is left out, and said so once.
    Bitmap DecodeOrBlank() const;
    /// The pixels, decoded if need be.
    Bitmap& Pixels() const;
    /// Frees the pixels if they can be decoded again.
    void ReleasePixels() const;
    void MarkRowsChanged(int top, int count);

    std::filesystem::path file;
    std::string assetPath;
    int width;
    int height;
    bool written = false;
    mutable bool broken = false;
    const Texture* grayOf = nullptr;
    mutable Bitmap pixels;
    mutable std::unique_ptr<Texture> gray;

    /// Expires with the texture, which tells the renderer to free its copy.
    std::shared_ptr<const void> identity = std::make_shared<char>();
    /// The rows written since the renderer last took them.
    mutable int changedTop = 0;
    mutable int changedBottom = 0;
};

} // namespace Orbek
