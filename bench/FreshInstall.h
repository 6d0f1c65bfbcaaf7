#pragma once

#include "app/Game.h"
#include "support/TempDirectory.h"

namespace Orbek {

/// The data directory of a new player who has accepted the terms.
class FreshInstall {
public:
    FreshInstall() { folder.Write("settings.json", R"({"Agreement": true})"); }

    EngineOptions Options() const {
        EngineOptions options = Game::ShippedOptions();
        options.dataDirectory = folder.Path();
        return options;
    }

private:
    TempDirectory folder;
};

/// Takes the running game's player past the tutorial and its gifts, with every tab open.
void SkipTutorial();

} // namespace Orbek
