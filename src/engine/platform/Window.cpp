/*
 * Opens the game's window, feeds what SDL reports into `Input` and `Screen`, and shows the
 * finished frames. `PollEvents` runs each waiting event through `Handle`, which turns positions
 * into screen pixels with `ToScreen`, and then passes the current size to `Screen`. `ScreenAreaIn`
 * decides where the screen lies, and both the pointer positions and the drawing offset come from
 * it, so a press lands where the picture shows it.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StartupError.h"
#include "engine/render/DrawList.h"
#include "engine/render/TexturePreloader.h"

#include <SDL.h>

#include <cstring>

namespace Orbek {
namespace {

constexpr float WidestAspect = 9.0f / 16;
constexpr glm::ivec2 DesignSize{750, 1334};
constexpr glm::ivec2 SmallestSize{180, 320};

/// Left to itself, SDL falls back on drivers that draw to nowhere, and the game would run unseen.
const char* DesktopDrivers() {
    // A driver named in the environment wins: null leaves the choice to SDL, which reads the same
    // variable.
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

bool DrawsOnADesktop() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // An unset variable counts as a desktop, since `DesktopDrivers` then asks for nothing but x11
    // and wayland.
    return !driver || std::string_view(driver) == "x11" || std::string_view(driver) == "wayland";
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return DesignSize;
    // The rest is left for the title bar.
    const float share = 0.92f;
    // The tighter side sets the scale. With 1920x1080 usable, the height allows 993.6 / 1334 =
    // 0.745 and the width far more, so the window becomes 558x993 after the fractions are cut.
    const Vec2 room = Vec2(desktop.w, desktop.h) * share / Vec2(DesignSize);
    return Vec2(DesignSize) * std::min(room.x, room.y);
}

SdlPtr<SDL_Window> Open(const std::string& title, std::optional<glm::ivec2> wanted) {
    // The first finger then acts as the mouse, and a click on an unfocused window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const glm::ivec2 size = wanted ? *wanted : SizeForDesktop();
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                               size.y,
                                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);
    return window;
}

bool IsOnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

glm::ivec2 PixelSize(SDL_Window* window) {
    glm::ivec2 size(0);
    // On a high-density display this is larger than the size in points that `SDL_GetWindowSize`
    // gives, so the two must not be mixed.
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

} // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : video(DesktopDrivers()), window(Open(title, size)),
      renderer(SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))) {
    // Only now: making the renderer may replace the window, which would flicker.
    SDL_ShowWindow(window.get());
    // The driver is known only once the video runs. As a later member than the window and the
    // video, `displayLoss` is destroyed before them, while the display is still open.
    if (IsOnX11())
        displayLoss.emplace();
}

void Window::OnDisplayLost(std::function<void()> save) {
    X11DisplayLoss::OnLost(std::move(save));
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL makes its own copy of the icon, so the view need last only for this call.
    SDL_SetWindowIcon(window.get(), ViewAsSurface(icon).get());
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Rect Window::ScreenAreaIn(glm::ivec2 windowPixels) {
    // At least one pixel each way, so that the screen never has an empty side.
    const Vec2 size = glm::max(windowPixels, 1);
    // A 1920x1080 window gets a strip ceil(607.5) = 608 wide, starting at floor(656) = 656. A
    // 1000x2000 one could hold 1125, so the screen takes its full width and starts at 0.
    const float width = std::min(size.x, std::ceil(size.y * WidestAspect));
    return Rect::FromSize({std::floor((size.x - width) / 2), 0}, {width, size.y});
}

void Window::ShowStartupError(const std::string& problem) {
    if (!DrawsOnADesktop())
        return;
    const std::string message = "The game cannot start:\n" + problem;
    // Without a display there is no box, and the line on standard error is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orbek cannot start", message.c_str(), nullptr);
}

Rect Window::ScreenArea() const {
    return ScreenAreaIn(PixelSize(window.get()));
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points(1);
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // SDL counts points from the top left, so y is flipped; the half aims at the middle of the
    // point. In a window of 1000x500 points and 2000x1000 pixels, (500, 499) becomes (500.5, 0.5),
    // then pixel (1001, 1), and less the strip's left edge of 718, screen point (283, 1).
    const Vec2 pixel = (Vec2(x, points.y - 1 - y) + 0.5f) * Vec2(PixelSize(window.get())) / Vec2(points);
    return pixel - ScreenArea().min;
}

void Window::PollEvents(int minimizedWaitMs) {
    // Given null, SDL leaves the event in the queue, and the loop below still handles it.
    if (IsMinimized())
        SDL_WaitEventTimeout(nullptr, minimizedWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Done on every call, as `Screen` ignores a size that has not changed.
    Screen::Get().Resize(ScreenArea().Size());
}

void Window::Handle(const SDL_Event& event) {
    using enum InputEvent::Kind;
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_MOUSEMOTION:
        input.Push({PointerMove, ToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A press beside the screen must not reach a widget that has slid out of sight.
        if (const Vec2 point = ToScreen(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Rect{Vec2(0), ScreenArea().Size()}.Contains(point))
            input.Push({PointerDown, point});
        break;
    // A release counts wherever it falls, so that a press begun on the screen still ends when the
    // button is let go beside it.
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Push({PointerUp, ToScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEWHEEL:
        input.Push({Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_TEXTINPUT:
        input.Push({.kind = Text, .text = event.text.text});
        break;
    case SDL_KEYDOWN:
        // These keys do not arrive as text input. A held key repeats its event, and the repeats
        // are passed on too.
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.Push({.kind = Backspace});
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            input.Push({.kind = Enter});
        break;
    }
}

void Window::Present(const DrawList& list) {
    renderer.Draw(list, static_cast<int>(ScreenArea().min.x));
    SDL_RenderPresent(renderer.Device());
    // After the frame is shown, so that this work does not delay it.
    TexturePreloader::Get().Advance(renderer);
}

} // namespace Orbek
