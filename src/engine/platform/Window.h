#pragma once

#include "engine/base/Math.h"
#include "engine/platform/CloseSignals.h"
#include "engine/platform/X11DisplayLoss.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <optional>
#include <string>

union SDL_Event;

namespace Orbek {

struct Bitmap;
class DrawList;

/// The game's window. The screen is all of it, or a portrait strip in its middle when the window is wide.
class Window {
public:
    /// Without a size it is a portrait window that fits the desktop. Throws `StartupError` when there is no display.
    /// It needs no engine until `PollEvents`.
    Window(const std::string& title, std::optional<glm::ivec2> size);

    void SetIcon(const Bitmap& icon);

    /// Passes what the player did to `Input`, and the current size to `Screen`. While the window is minimised it
    /// sleeps until something happens, for at most `minimizedWaitMs`.
    void PollEvents(int minimizedWaitMs = 100);
    /// Shows a frame, in step with the monitor where the driver allows.
    void Present(const DrawList& list);

    /// The window was closed, or the process was asked to stop by one of `CloseSignals`.
    bool CloseRequested() const { return closeRequested || CloseSignalCatcher::Caught(); }
    /// When the display goes away the process has to end where it is, in whatever call noticed it; `save` runs just
    /// before. Empty for nothing.
    static void OnDisplayLost(std::function<void()> save);
    bool IsMinimized() const;
    /// Where the screen lies in the window, in pixels.
    Rect ScreenArea() const;

    /// Where the screen lies in a window of this size.
    static Rect ScreenAreaIn(glm::ivec2 windowPixels);

    /// Shows why the game cannot start in a box of its own, and waits until the player closes it. Nothing is shown
    /// where the game would not show its window: without a display, or on a driver that draws to nowhere.
    static void ShowStartupError(const std::string& problem);

private:
    void Handle(const SDL_Event& event);
    /// From SDL's window coordinates to screen pixels.
    Vec2 ToScreen(int x, int y) const;

    // Before the video, which would take some of them.
    CloseSignalCatcher closeSignals;
    SdlVideo video;
    SdlPtr<SDL_Window> window;
    Renderer renderer;
    std::optional<X11DisplayLoss> displayLoss;
    bool closeRequested = false;
};

} // namespace Orbek
