#pragma once

#include <string>

namespace Orbek {

class Playtest;

struct Answer {
    /// One line of JSON: {"ok": true, ...} or {"ok": false, "error": "..."}.
    std::string json;
    bool quit = false;
};

/// Carries out one line of the text interface, such as "tap UIBattlePrepareForm/battle_btn".
Answer ExecuteCommand(Playtest& playtest, const std::string& line);

} // namespace Orbek
