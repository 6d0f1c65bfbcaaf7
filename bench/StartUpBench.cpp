/*
 * Measures how long a player waits on the main thread, from an empty data directory to the main
 * screen and then on opening each page. FrameLoop paces ticks and frames as a display would, and
 * its results add up to the start-up time. The same game, window and loop then serve
 * MeasureFirstSight, so each button acts on the state that the one before left behind.
 */
#include "Benchmarks.h"
#include "Figures.h"
#include "FreshInstall.h"
#include "OffscreenWindow.h"
#include "Stopwatch.h"
#include "app/TickPacer.h"
#include "battle/level/ProcedureLevel.h"
#include "engine/render/DrawList.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Time.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

constexpr double ProgressBarSeconds = 2.5;

/// Of the thread that the player waits for. The pixels are filled by others, or by the graphics card.
template <class Work>
double MainThreadSecondsFor(Work work) {
    return ProcessorSecondsFor(work, CLOCK_THREAD_CPUTIME_ID);
}

/// The game's own loop, on a display that takes a new frame with each tick.
class FrameLoop {
public:
    FrameLoop(Playtest& game, OffscreenWindow& target) : playtest(game), window(target) {}

    /// Gives the seconds until the next frame can begin.
    double ShowFrame() {
        const double work = MainThreadSecondsFor([this] {
            // A long frame is made up for by more ticks in the next one, and their cost counts
            // towards that frame.
            for (int ticks = pacer.TicksFor(lastFrame); ticks > 0; --ticks)
                playtest.Tick();
            window.GetRenderer().Draw(playtest.GetGame().Draw());
            window.Finish();
            TexturePreloader::Get().Advance(window.GetRenderer());
        });
        // A frame that is done early still lasts a whole tick, as the display would make it wait.
        // Only a slower one gives its real length.
        lastFrame = std::max(TickPacer::Seconds(work), TickPacer::TickLength);
        return lastFrame.count();
    }

private:
    Playtest& playtest;
    OffscreenWindow& window;
    TickPacer pacer;
    TickPacer::Seconds lastFrame = TickPacer::TickLength;
};

/// How often the average pixel is painted.
double Overdraw(const DrawList& list) {
    double area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Vec2 min(batch.clip.left, batch.clip.top);
        const Vec2 max(batch.clip.right, batch.clip.bottom);
        const auto corner = [&](int i) {
            // Corners outside the clip are pulled to its edge, so hidden parts add no area. For an
            // upright rectangle made of two triangles this gives just the visible part.
            return glm::clamp(list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]].position, min,
                              max);
        };
        for (int i = 0; i < batch.indexCount; i += 3) {
            const Vec2 a = corner(i + 1) - corner(i);
            const Vec2 b = corner(i + 2) - corner(i);
            // Half the cross product of two sides is the triangle's area: sides of 10 and 20 at a
            // right angle give 100. The absolute value makes the winding irrelevant.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    return area / (list.ScreenSize().x * list.ScreenSize().y);
}

void MeasureFirstSight(std::string_view button, Playtest& playtest, FrameLoop& loop) {
    // The tap itself may do the heavy work, so it competes with the frames of the half second
    // after it.
    double longest = MainThreadSecondsFor([&] { playtest.Tap(button); });
    for (int frame = 0; frame < Time::TicksPerSecond / 2; ++frame)
        longest = std::max(longest, loop.ShowFrame());
    Figures::Note(fmt::format("after {}: the longest frame, milliseconds", button), longest * 1e3);
    Figures::Note(fmt::format("after {}: times each pixel is painted", button), Overdraw(playtest.GetGame().Draw()));
}

} // namespace

void MeasureStartUp(Figures& figures) {
    const FreshInstall install;
    // Optionals let both be built inside the timed block and still live on after it.
    std::optional<OffscreenWindow> window;
    std::optional<Playtest> playtest;
    double seconds = MainThreadSecondsFor([&] {
        window.emplace(install.Options().screenSize);
        playtest.emplace(install.Options());
    });
    FrameLoop loop(*playtest, *window);
    seconds += loop.ShowFrame();
    Figures::Note("until the first frame, seconds", seconds);

    // The limit of 30 played seconds ends the wait even if the level never appears.
    while (!ProcedureLevel::CurrentLevelControl() && playtest->SecondsPlayed() < 30)
        seconds += loop.ShowFrame();
    SkipTutorial();
    while (!ResolvePath("battle_btn") && playtest->SecondsPlayed() < 30)
        seconds += loop.ShowFrame();
    // The bar's 2.5 seconds are taken off first: 3.2 seconds in all count as 0.7.
    figures.AtMost("until the main screen, seconds beyond the progress bar", seconds - ProgressBarSeconds, 1);

    for (const char* button :
         {"shop_toggle", "card_skill_toggle", "upgrade_toggle", "dungeon_toggle", "battle_toggle", "battle_btn"})
        MeasureFirstSight(button, *playtest, loop);
}

} // namespace Orbek
