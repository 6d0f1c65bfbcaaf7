/*
 * Carries out one line of text against a running playtest and answers in JSON. The line is split
 * into a command and the words after it; each command then takes its numbers off the end and
 * treats what remains as a path or a file name. A `PlaytestError` thrown on the way becomes the
 * answer, so a mistaken command leaves the session open for the next one.
 */
#include "playtest/Commands.h"

#include "app/CommandLine.h"
#include "engine/base/ParseNumber.h"
#include "playtest/GameState.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Orbek {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name. Numbers are taken from the end, so that a path or a file name may hold blanks.
class Arguments {
public:
    explicit Arguments(std::string text) : text(std::move(text)) {}

    // Cuts the last word off and reads it. From "Canvas/my btn 2" it takes 2 and leaves "Canvas/my
    // btn". Without a blank, `find_last_of` gives `npos`, and adding 1 wraps to 0, so the whole
    // text is the word.
    double TakeNumber(double min = -Largest) {
        const std::size_t start = text.find_last_of(' ') + 1;
        const auto number = ParseNumber<double>(std::string_view(text).substr(start));
        // Written as a negated range so that a NaN, for which every comparison is false, is
        // refused too.
        if (!number || !(*number >= min && *number <= Largest))
            throw PlaytestError(fmt::format("expected a number from {} to {}", min, Largest));
        text.erase(start == 0 ? 0 : text.find_last_not_of(' ', start - 1) + 1);
        return *number;
    }
    double TakeSeconds() { return TakeNumber(0); }
    Vec2 TakePoint() {
        // The last word is y, so it has to be taken first: "10 20" gives y = 20 and then x = 10.
        // Both calls inside the braces would run left to right and swap them.
        const double y = TakeNumber();
        return {TakeNumber(), y};
    }
    const std::string& Rest() const {
        if (text.empty())
            throw PlaytestError("an argument is missing");
        return text;
    }
    /// For a command whose numbers are all that it takes.
    template <class Value>
    Value Only(Value taken) const {
        // The number was taken before this body runs, so anything still in `text` is surplus.
        if (!text.empty())
            throw PlaytestError(fmt::format("unexpected '{}'", text));
        return taken;
    }

private:
    static constexpr double Largest = 1e10;

    std::string text;
};

Json Describe(const WidgetInfo& widget) {
    // Indexed by the value of `WidgetInfo::Kind`, so the order must follow that enum.
    constexpr std::array kinds{"text", "button", "toggle"};
    const auto tenths = [](float value) { return std::round(value * 10.0) / 10.0; };
    const Rect& rect = widget.rect;
    Json json{{"path", UniquePathOf(*widget.node)},
              {"kind", kinds[static_cast<std::size_t>(widget.kind)]},
              {"rect", {tenths(rect.min.x), tenths(rect.min.y), tenths(rect.Width()), tenths(rect.Height())}}};
    if (widget.kind == WidgetInfo::Kind::Text)
        json.update({{"text", widget.text}, {"overflows", widget.overflows}});
    else
        json.update({{"interactable", widget.interactable}, {"reachable", widget.reachable}});
    if (widget.kind == WidgetInfo::Kind::Toggle)
        json["isOn"] = widget.isOn;
    return json;
}

void Run(Playtest& playtest, const std::string& command, Arguments arguments, Json& answer) {
    if (command == "wait") {
        playtest.Wait(arguments.Only(arguments.TakeSeconds()));
    } else if (command == "tap") {
        answer["hit"] = playtest.Tap(arguments.Rest());
    } else if (command == "touch") {
        answer["hit"] = playtest.Touch(arguments.Only(arguments.TakePoint()));
    } else if (command == "hold") {
        // The seconds stand behind the path and must be gone before `Rest` is read as one.
        const double seconds = arguments.TakeSeconds();
        answer["hit"] = playtest.Hold(Playtest::CenterOf(arguments.Rest()), seconds);
    } else if (command == "drag") {
        const Vec2 offset = arguments.TakePoint();
        playtest.Drag(Playtest::CenterOf(arguments.Rest()), offset);
    } else if (command == "ui") {
        // Set to an array first, so that a screen without widgets answers [] and not null. An
        // `ordered_json` object keeps its fields in a vector, so adding a field to `answer` inside
        // the loop could invalidate this reference.
        Json& widgets = answer["widgets"] = Json::array();
        for (const WidgetInfo& widget : Playtest::Widgets())
            widgets.push_back(Describe(widget));
    } else if (command == "state") {
        answer.update(DescribeGameState(playtest));
    } else if (command == "shot") {
        playtest.Shot(arguments.Rest());
    } else if (command == "clock") {
        Playtest::MoveClock(arguments.Only(arguments.TakeNumber()));
    } else if (command == "resize") {
        const auto size = ParseScreenSize(arguments.Rest());
        if (!size)
            throw PlaytestError("expected a size such as 750x1334");
        playtest.Resize(*size);
    } else if (command == "restart") {
        // Quitting needs no work here; the name is let through, and `ExecuteCommand` sets the
        // flag.
        playtest.Restart();
    } else if (command != "quit") {
        throw PlaytestError(fmt::format("unknown command '{}'", command));
    }
}

} // namespace

Answer ExecuteCommand(Playtest& playtest, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::string rest;
    std::getline(words >> command >> std::ws, rest);
    // Also drops the carriage return of a line that ends in CRLF. If only blanks are left, `npos`
    // + 1 is 0 and the text becomes empty.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);

    Json answer{{"ok", true}};
    try {
        Run(playtest, command, Arguments(rest), answer);
    } catch (const PlaytestError& error) {
        // Replaces the whole answer, so fields that the command had already added do not appear
        // beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the JSON stays on one line. Bytes that are not valid UTF-8, as a command
    // may echo, are replaced instead of making `dump` throw.
    return {answer.dump(-1, ' ', false, Json::error_handler_t::replace),
            command == "quit" || playtest.GetGame().QuitRequested()};
}

} // namespace Orbek
