/*
 * Plays the game at length without a window and relates the time played to the processor time
 * spent. One benchmark lets the bot play whole runs and watches the memory on the way. The other
 * sends text commands and picks its taps from the `ui` answers, as an outside script would. Both
 * loops end by the game's own clock.
 */
#include "Benchmarks.h"
#include "Figures.h"
#include "FreshInstall.h"
#include "Stopwatch.h"
#include "battle/level/ProcedureLevel.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/bots/PlayerBot.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Orbek {
namespace {

constexpr double Minute = 60;

/// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    // A line such as "VmRSS: 204800 kB" gives 200: `stod` skips the blanks, stops at the unit, and
    // 1024 turns kilobytes into megabytes. A field that is not found throws, so that no made-up
    // figure is printed.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("cannot read how much memory is in use");
}

/// The buttons of a `ui` answer that start a run, spend its food or lead on from its popups.
std::vector<std::string> ButtonsThatPlayOn(const std::string& answer) {
    constexpr std::array names{"/battle_btn", "UpgradeInfo", "/btnBg", "/continueBtn", "/home_btn", "/close_btn"};
    const auto screen = nlohmann::json::parse(answer);
    std::vector<std::string> paths;
    for (const nlohmann::json& widget : screen.at("widgets")) {
        const std::string path = widget.at("path");
        // A widget that lacks either flag counts as out of reach. The names may stand anywhere in
        // a path, so one of them can match several buttons.
        if (widget.value("reachable", false) && widget.value("interactable", false) &&
            std::ranges::any_of(names, [&](const char* name) { return path.find(name) != std::string::npos; }))
            paths.push_back(path);
    }
    return paths;
}

} // namespace

void MeasureBotPlay(Figures& figures) {
    const TempDirectory folder;
    EngineOptions options = Game::ShippedOptions();
    options.dataDirectory = folder.Path();
    Playtest game(options);
    PlayerBot bot(game, Keen);
    // The limit counts from the start of the game, so the second call plays on from the tenth
    // minute. Runs are played whole and may overshoot it, which is why the speed is taken from
    // SecondsPlayed.
    const auto playUntil = [&](double seconds) {
        return ProcessorSecondsFor([&] {
            while (game.SecondsPlayed() < seconds)
                bot.PlayNextRun();
        });
    };

    double spent = playUntil(10 * Minute);
    const double early = Megabytes("VmRSS:");
    spent += playUntil(120 * Minute);
    figures.AtLeast("two hours of play, in times real time", game.SecondsPlayed() / spent, 200);
    figures.AtMost("peak memory, MB", Megabytes("VmHWM:"), 150);
    // 80 MB at the tenth minute and 84 MB at the end make 5 percent.
    figures.AtMost("memory gained since the tenth minute, percent", (Megabytes("VmRSS:") / early - 1) * 100, 10);
}

void MeasureScriptedPlay(Figures& figures) {
    const FreshInstall install;
    Playtest game(install.Options());
    game.WaitUntil([] { return ProcedureLevel::CurrentLevelControl() != nullptr; });
    SkipTutorial();
    double spent = 0;
    const auto ask = [&](const std::string& command) {
        Answer answer;
        // Only the command itself is timed. Parsing its answer is the script's work and stays out.
        spent += ProcessorSecondsFor([&] { answer = ExecuteCommand(game, command); });
        return answer.json;
    };

    int turnsInBattle = 0;
    int turns = 0;
    for (; game.SecondsPlayed() < 10 * Minute; ++turns) {
        ask("wait 0.5");
        turnsInBattle += nlohmann::json::parse(ask("state")).at("battle") == "Battling";
        // The turn number goes round the buttons: turn 7 with three of them taps index 1. A button
        // that leads nowhere thus cannot hold up the play for good.
        if (const auto buttons = ButtonsThatPlayOn(ask("ui")); !buttons.empty())
            ask("tap " + buttons[static_cast<std::size_t>(turns) % buttons.size()]);
    }
    figures.AtLeast("time spent in battle, percent", 100.0 * turnsInBattle / turns, 80);
    figures.AtLeast("ten minutes of wait, state, ui and tap, in times real time", game.SecondsPlayed() / spent, 200);
}

} // namespace Orbek
