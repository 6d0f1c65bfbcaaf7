/*
 * Measures what a battle frame costs to gather and draw, against SDL drawing the same finished
 * quads. Both ways use one window, one renderer and the same draw list in each frame, so the
 * game's own work makes the difference. The sums over all frames give the ratio that is held to a
 * limit.
 */
#include "Benchmarks.h"
#include "Figures.h"
#include "HeavyBattle.h"
#include "OffscreenWindow.h"
#include "Stopwatch.h"
#include "engine/render/DrawList.h"

namespace Orbek {
namespace {

constexpr int Frames = 60;

/// Finished quads, handed to SDL with nothing else to do.
void DrawWithSdlAlone(const DrawList& list, Renderer& textures) {
    constexpr int Stride = sizeof(DrawList::Vertex);
    SDL_Renderer* device = textures.Device();
    SDL_RenderClear(device);
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::Clip& clip = batch.clip;
        const SDL_Rect clipRect{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        // A batch's indices count from its own first vertex, so the pointers start there. Stride
        // then leads from one vertex to the next, as position, colour and uv lie interleaved.
        const DrawList::Vertex& first = list.Vertices()[static_cast<std::size_t>(batch.firstVertex)];
        SDL_RenderSetClipRect(device, &clipRect);
        SDL_RenderGeometryRaw(device, batch.texture ? textures.Upload(*batch.texture) : nullptr, &first.position.x,
                              Stride, reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              batch.vertexCount, list.Indices().data() + batch.firstIndex, batch.indexCount,
                              sizeof(int));
    }
    // Without this the last batch's clip would also confine whatever is drawn next.
    SDL_RenderSetClipRect(device, nullptr);
}

} // namespace

void MeasureBattleFrame(Figures& figures) {
    HeavyBattle battle;
    Game& game = battle.GetPlaytest().GetGame();
    OffscreenWindow window(game.Draw().ScreenSize());
    Renderer& renderer = window.GetRenderer();
    // One frame goes by untimed, so that the costs of a first draw stay out of the sums.
    renderer.Draw(game.Draw());
    window.Finish();

    double gathering = 0;
    double drawing = 0;
    double sdlAlone = 0;
    int mostDrawCalls = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        // The tick moves the battle on but is not timed, as only gathering and drawing are
        // compared.
        game.Tick();
        const DrawList* list = nullptr;
        gathering += ProcessorSecondsFor([&] { list = &game.Draw(); });
        drawing += ProcessorSecondsFor([&] {
            renderer.Draw(*list);
            window.Finish();
        });
        sdlAlone += ProcessorSecondsFor([&] {
            DrawWithSdlAlone(*list, renderer);
            window.Finish();
        });
        mostDrawCalls = std::max(mostDrawCalls, list->DrawCalls());
    }
    battle.RequireFullStrength();

    figures.AtMost("draw calls, with the head-up display", mostDrawCalls, 40);
    Figures::Note("gathering a frame's quads, milliseconds", gathering * 1e3 / Frames);
    Figures::Note("SDL alone drawing them, milliseconds", sdlAlone * 1e3 / Frames);
    // Gathering counts as the game's work: 2 ms of it and 4 ms of drawing against 5 ms for SDL
    // alone give 1.2.
    figures.AtMost("a frame, in times SDL alone", (gathering + drawing) / sdlAlone, 1.5);
}

} // namespace Orbek
