/*
 * Drives the game with weighted random actions until they run out or the inspector finds a fault.
 * RunMonkey skips ahead on an even seed and then calls Play, where each round performs one action,
 * lets some ticks pass, has the inspector check the game and counts what has newly come into
 * sight. Aimed actions get their point from AimAtControl, already in the playtest's coordinates.
 * All choices draw from one Dice, so a draw that is added, removed or moved changes the session
 * that a seed gives.
 */
#include "playtest/bots/Monkey.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/UISystem.h"
#include "framework/forms/UIManager.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bots/LateProfile.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

// Counts notes, not actions. An aimed tap leaves two, one for the aim and one for the tap, so
// twelve notes may cover only six actions.
constexpr std::size_t ActionsReported = 12;

/// Left to chance, the monkey would end every battle within seconds and seldom get past the doors that lead on.
float Appeal(std::string_view control) {
    // The keys must match the form/control names that CollectControls builds. A control that is
    // not listed weighs 1.
    static const std::map<std::string_view, float> appeals{
        {"UIBattlingForm/pause_btn", 0.1f},        {"UIBattlePauseForm/end_battle_btn", 0.3f},
        {"UIBattlePrepareForm/battle_btn", 0.5f},  {"UIBattlingForm/UnlockNewUnitButton", 10},
        {"UIBattlingForm/treasure_chest_btn", 10}, {"UIDungeonPrepareForm/normal_enter_battle_btn", 3},
        {"UIMainForm/dungeon_toggle", 2}};
    const auto found = appeals.find(control);
    return found == appeals.end() ? 1 : found->second;
}

// The node is borrowed from the scene, which is fine as long as no tick passes between collecting
// and use. Dice::PickByWeight reads `weight`.
struct Candidate {
    Node* node = nullptr;
    std::string name;
    float weight = 0;
};

// Goes depth first and skips a hidden node with all that is below it. A node with a UIFormLogic
// gives its name to the controls below it, while a control on that node itself still goes under
// the outer form.
void CollectControls(const Node& parent, std::string_view form, std::vector<Candidate>& controls) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf())
            continue;
        if (const auto* control = child->GetComponent<Control>(); control && control->IsActive())
            controls.push_back({child.get(), fmt::format("{}/{}", form, child->Name())});
        CollectControls(*child, child->GetComponent<UIFormLogic>() ? child->Name() : form, controls);
    }
}

/// Between the playtest's pixels from the top left and the engine's from the bottom left.
Vec2 Flip(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

std::vector<std::string> CurrentSights() {
    std::vector<std::string> sights;
    for (const UIFormLogic* form : GameEntry::UI().GetAllLoadedUIForms())
        sights.push_back(form->GetNode().Name());
    if (ResolvePath("AdvertBreak"))
        sights.emplace_back("AdvertBreak");
    if (const LevelControl* battle = ProcedureLevel::CurrentLevelControl(); battle && battle->IsRunning()) {
        const LevelType type = battle->levelInitData.currentLevelType;
        sights.emplace_back(type == LevelType::MainLine ? "MainLine" : type == LevelType::Boss ? "Boss" : "Dungeon");
    }
    return sights;
}

} // namespace

Monkey::Monkey(Playtest& playtest, std::uint64_t seed) : playtest(playtest), dice(seed), inspector(playtest) {
    playtest.Tick();
}

void Monkey::SkipAhead() {
    inspector.WalkHome();
    // Only a play count of exactly 1 lets the record be overwritten, so the progress of a longer
    // played game is kept.
    if (Data::UserData& record = GameEntry::Data().GetData<Data::DataPlayer>().userData; record.totalPlayNum == 1) {
        MakeLateProfile(record, dice);
        Restart();
    }
}

void Monkey::Play(int actions) {
    try {
        for (int done = 0; done < actions; ++done) {
            // Counted before the action runs, so a fault names the action that led to it, starting
            // from 1.
            ++actionCount;
            Act();
            // The terms have a button that quits.
            if (playtest.GetGame().QuitRequested())
                Restart();
            inspector.Check();
            NoteSights();
        }
        // Inside the try block, so a fault on this last walk also lists the latest actions.
        WalkHome();
    } catch (const GameFault& fault) {
        throw GameFault(
            fmt::format("action {}: {}, after: {}", actionCount, fault.what(), fmt::join(latestActions, "; ")));
    }
}

void Monkey::Act() {
    struct Action {
        void (Monkey::*perform)();
        float weight;
    };
    // The weights add up to 1000.5, so each is close to a share in a thousand: 10,000 actions
    // bring about 40 walks home and 15 restarts.
    static constexpr std::array<Action, 13> Actions{{{&Monkey::Tap, 520},
                                                     {&Monkey::TapAnywhere, 100},
                                                     {&Monkey::TapRepeatedly, 80},
                                                     {&Monkey::TapTwoControls, 60},
                                                     {&Monkey::Hold, 30},
                                                     {&Monkey::Drag, 80},
                                                     {&Monkey::TurnWheel, 20},
                                                     {&Monkey::Linger, 50},
                                                     {&Monkey::Resize, 15},
                                                     {&Monkey::JumpCalendar, 15},
                                                     {&Monkey::Draw, 25},
                                                     {&Monkey::WalkHome, 4},
                                                     {&Monkey::Restart, 1.5f}}};
    (this->*dice.PickByWeight(Actions)->perform)();
    // One time in three no ticks are added, so the next action can meet the game in the middle of
    // what this one began.
    Ticks(dice.OneIn(3) ? 0 : dice.Between(1, 20));
}

void Monkey::NoteSights() {
    // The exchange stores the new sights and hands back the old ones. A sight counts when it
    // appears and not while it stays: a form open through three actions counts once.
    const std::vector<std::string> before = std::exchange(inSight, CurrentSights());
    for (const std::string& sight : inSight)
        if (std::ranges::count(before, sight) == 0)
            ++sights[sight];
}

void Monkey::Note(std::string action) {
    latestActions.push_back(std::move(action));
    if (latestActions.size() > ActionsReported)
        latestActions.pop_front();
}

void Monkey::Tap() {
    playtest.Touch(AimAtControl());
    Note("tap");
}

void Monkey::TapAnywhere() {
    Note("touch " + playtest.Touch(AnyPoint()));
}

// The point is chosen once, so the later taps hit whatever the first has brought there. With a gap
// of 0 the whole series is queued for a single tick.
void Monkey::TapRepeatedly() {
    const Vec2 point = AimAtControl();
    const int taps = dice.Between(2, 4);
    const int gap = dice.Between(0, 3);
    for (int tap = 0; tap < taps; ++tap) {
        QueueTap(point);
        Ticks(gap);
    }
    // Delivers the last tap even when the gap is 0.
    playtest.Tick();
    Note(fmt::format("{} taps {} ticks apart", taps, gap));
}

void Monkey::TapTwoControls() {
    // Both points are chosen before the first tap, so the second goes to where its control was,
    // even if the first tap has opened something over it.
    const std::array points{AimAtControl(), AimAtControl()};
    const int gap = dice.Between(0, 2);
    QueueTap(points[0]);
    Ticks(gap);
    QueueTap(points[1]);
    playtest.Tick();
    Note(fmt::format("tap both {} ticks apart", gap));
}

void Monkey::Hold() {
    const Vec2 point = AimAtControl();
    playtest.Hold(point, dice.Between(0.1f, 2.0f));
    Note("hold");
}

void Monkey::Drag() {
    const Vec2 from = dice.OneIn(3) ? AnyPoint() : AimAtControl();
    // Measured from the middle of the screen, so the finger can go either way: on 750 by 1334, up
    // to 375 sideways and 667 up or down. It may end off the screen.
    const Vec2 offset = AnyPoint() - Screen::Size() / 2.0f;
    playtest.Drag(from, offset);
    Note("drag");
}

void Monkey::TurnWheel() {
    Input::Get().Push(
        {.kind = InputEvent::Kind::Wheel, .position = Flip(AimAtControl()), .wheel = dice.Between(-10.0f, 10.0f)});
    playtest.Tick();
    Note("wheel");
}

void Monkey::Linger() {
    playtest.Wait(dice.Between(0.5f, dice.OneIn(10) ? 20.0f : 4.0f));
    Note("wait");
}

void Monkey::Resize() {
    static constexpr std::array<glm::ivec2, 3> Phones{{{750, 1334}, {750, 1560}, {1080, 2400}}};
    const glm::ivec2 window =
        dice.OneIn(2) ? dice.Pick(Phones) : glm::ivec2{dice.Between(120, 2600), dice.Between(120, 2600)};
    // The game gets the size of the screen area and not of the window drawn above, and the note
    // gives the same size.
    const glm::ivec2 size = Window::ScreenAreaIn(window).Size();
    playtest.Resize(size);
    Note(fmt::format("resize {}x{}", size.x, size.y));
}

void Monkey::JumpCalendar() {
    // In days. The 1 stands twice, so a single day is drawn two times in six.
    static constexpr std::array Days{0.1f, 1.0f, 1.0f, 3.0f, 31.0f, 800.0f};
    const float days = dice.Pick(Days);
    // One jump in three goes back: 3 days become 259,200 or -259,200 seconds.
    const float seconds = days * 86'400 * (dice.OneIn(3) ? -1.0f : 1.0f);
    Playtest::MoveClock(seconds);
    Note(fmt::format("clock {}", seconds));
}

void Monkey::Restart() {
    Note("restart");
    playtest.Restart();
    playtest.Tick();
}

void Monkey::Draw() {
    Note("draw");
    playtest.GetGame().Draw();
}

void Monkey::WalkHome() {
    // Noted before the walk, which may throw, so that the list of latest actions includes it.
    Note("walk home");
    inspector.WalkHome();
}

Vec2 Monkey::AimAtControl() {
    std::vector<Candidate> controls;
    CollectControls(Scene::Root(), "", controls);
    // Each earlier aim lowers the weight: an appeal of 1 after 3 aims gives 1 / √4 = 0.5, and an
    // appeal of 10 still gives 1 after 99.
    for (Candidate& control : controls)
        control.weight = Appeal(control.name) / std::sqrt(1.0f + static_cast<float>(tapCounts[control.name]));

    // Each miss removes a candidate, so the loop ends even when everything is covered. The covered
    // ones are found only here, by asking who would receive the tap.
    while (!controls.empty()) {
        const auto control = dice.PickByWeight(controls);
        const Rect rect = UISystem::ScreenRectOf(*control->node);
        const Vec2 point = rect.min + rect.Size() * Vec2{dice.Between(0.1f, 0.9f), dice.Between(0.1f, 0.9f)};
        if (UISystem::TapReceiver(point) == control->node) {
            // Counts aims, so a drag or a hold makes the control less likely next time just as a
            // tap does.
            ++tapCounts[control->name];
            Note("aim at " + control->name);
            return Flip(point);
        }
        controls.erase(control);
    }
    // Needs no flip, since the point is as likely in one half of the screen as in the other.
    return AnyPoint();
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right. As the arguments of a function call, the two draws could
    // come in either order, and a seed would not replay with every compiler.
    return {dice.Between(0.0f, Screen::Width()), dice.Between(0.0f, Screen::Height())};
}

void Monkey::QueueTap(Vec2 point) {
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
        Input::Get().Push({.kind = kind, .position = Flip(point)});
}

void Monkey::Ticks(int count) {
    while (count-- > 0)
        playtest.Tick();
}

int RunMonkey(const EngineOptions& options, const BotLimits& limits) {
    Playtest playtest(options);
    // The monkey holds a reference to the playtest, so it is declared second and destroyed first.
    Monkey monkey(playtest, options.seed);
    nlohmann::ordered_json report{{"ok", true}, {"seed", options.seed}, {"actions", limits.actions}};
    try {
        if (options.seed % 2 == 0)
            monkey.SkipAhead();
        monkey.Play(limits.actions);
    } catch (const GameFault& fault) {
        // Replaces `ok` in its place and adds the error. Only a GameFault becomes a report; other
        // exceptions leave before the line is printed.
        report.update({{"ok", false}, {"error", fault.what()}});
    }
    report["seen"] = monkey.Sights();
    fmt::print("{}\n", report.dump());
    return report["ok"] ? 0 : 1;
}

} // namespace Orbek
