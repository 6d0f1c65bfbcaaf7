/*
 * Owns the systems and runs them in a fixed order. Constructing the engine builds every system and
 * then registers the component types. Tick moves time and input first, then components, physics,
 * animations, tweens and routines, and settles layouts before destroyed objects go. Draw is
 * separate from Tick and fills one reused list with the current state. The order of the members of
 * Systems matters as much as that of the calls, since some systems reach others while they are
 * being built.
 */
#include "engine/Engine.h"

#include "engine/animation/Animations.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGrid.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/TexturePreloader.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace Orbek {
namespace {

/// Whole seconds come out exact although one tick is not a whole number of clock units.
TimeSpan ClockTimeOfTick(std::int64_t tick) {
    const auto at = [](std::int64_t ticks) { return TimeSpan(std::chrono::seconds(ticks)) / Time::TicksPerSecond; };
    // The differences telescope: at 60 ticks per second, ticks 1 to 60 add up to at(60) - at(0),
    // exactly one second, where sixty rounded sixtieths could fall short.
    return at(tick) - at(tick - 1);
}

} // namespace

/// In the order they start; they stop in reverse, after the scene has been emptied.
struct Engine::Systems {
    explicit Systems(const EngineOptions& options)
        : clock(options.virtualStart), deployment(options.shippedSettings, options.settingOverrides),
          dataDirectory(options.dataDirectory), random(options.seed), screen(options.screenSize),
          browser(options.pageOpener), assets(options.assetRoot, options.isAlwaysShipped), audio(options.audioOutput) {}

    Clock clock;
    Deployment deployment;
    DataDirectory dataDirectory;
    // The path comes from a static function of DataDirectory, so the log and the preferences must
    // stay below dataDirectory. Members are built in the order of declaration, whatever the
    // initializer list says.
    LogFile log{DataDirectory::File("orbek.log")};
    Preferences preferences{DataDirectory::File("preferences.json")};
    Random random;
    Screen screen;
    Browser browser;
    Assets assets;
    TexturePreloader textures;
    Audio audio;
    TypeRegistry types;
    Time time;
    Input input;
    Http http;
    GlyphAtlas glyphs;
    WorldView world;
    UISystem ui;
    DrawList frame;
    Physics physics;
    Animations animations;
    Tweens tweens;
    Routines routines;
    Scene scene;
};

Engine::Engine(const EngineOptions& options) : systems(std::make_unique<Systems>(options)) {
    RegisterRenderComponents(systems->types);
    RegisterUIComponents(systems->types);
    RegisterAnimationComponents(systems->types);
    RegisterPhysicsComponents(systems->types);
    RegisterNavigationComponents(systems->types);
}

Engine::~Engine() {
    // Components that leave may still call on their systems, as a deactivated skeleton does on
    // Animations, so the scene is emptied while all of them exist.
    systems->scene.Clear();
}

void Engine::Tick(const std::function<void()>& update) {
    Systems& s = *systems;
    s.time.BeginTick();
    s.clock.Advance(ClockTimeOfTick(Time::TickCount()));
    s.input.BeginTick();
    s.ui.DispatchInput();
    s.http.Update();
    s.browser.Update();

    s.scene.StartComponents();
    if (update)
        update();
    s.scene.Update();

    // A tick without scaled time skips physics. Animations still run below, because a skeleton may
    // follow unscaled time.
    if (const float seconds = Time::Delta(); seconds > 0.0f) {
        s.scene.PhysicsStep(seconds);
        s.physics.Step(seconds);
    }

    // After the component updates, so that an animation started there already advances in this
    // tick.
    s.animations.Update();
    s.tweens.Update();
    s.routines.Update();
    // Animations, tweens and routines may have moved or changed nodes, so layouts are settled
    // after them.
    RebuildLayouts();
    s.audio.Update();
    s.scene.CollectDestroyed();
}

const DrawList& Engine::Draw() {
    Systems& s = *systems;
    s.glyphs.BeginFrame();
    s.frame.Begin(Screen::Size());
    s.world.Draw(s.frame);
    s.ui.Draw(s.frame);
    s.frame.MergeBatches();
    return s.frame;
}

int Engine::ErrorCount() const {
    return systems->log.ErrorCount();
}

} // namespace Orbek
