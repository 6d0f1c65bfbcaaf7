#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Orbek {

struct Bitmap;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws a `std::runtime_error` that says what failed and SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);

/// A surface for SDL to read, over the bitmap's own memory.
SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap);

/// Keeps SDL's video running for as long as it lives.
class SdlVideo {
public:
    /// Throws `StartupError` when the video cannot start. `driver` overrides SDL's own choice.
    explicit SdlVideo(const char* driver = nullptr);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

} // namespace Orbek
