#include "HeavyBattle.h"
#include "Stopwatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace Orbek {
namespace {

/// The time is that of one frame: gathering its quads, and SDL drawing them.
void HeavyBattleFrame(benchmark::State& state) {
    HeavyBattle battle;
    Game& game = battle.GetPlaytest().GetGame();
    const glm::ivec2 size(game.Draw().ScreenSize());
    const SdlVideo video("offscreen,dummy");
    const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN));
    Renderer renderer(SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window.get(), -1, 0)));
    const auto render = [&](const DrawList& list) {
        renderer.Draw(list);
        // Reading a pixel back waits for the drawing to finish.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    };
    render(game.Draw());

    double gatherSeconds = 0;
    double sdlSeconds = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.Tick();
        const DrawList* list = nullptr;
        const double gathering = SecondsFor([&] { list = &game.Draw(); });
        const double drawing = SecondsFor([&] { render(*list); });
        state.SetIterationTime(gathering + drawing);
        gatherSeconds += gathering;
        sdlSeconds += drawing;
        mostDrawCalls = std::max(mostDrawCalls, list->DrawCalls());
    }
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["gather_us"] = gatherSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["times_sdl_alone"] = (gatherSeconds + sdlSeconds) / sdlSeconds;
}

BENCHMARK(HeavyBattleFrame)->Iterations(120)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Orbek
