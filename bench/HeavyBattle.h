#pragma once

#include "playtest/Playtest.h"
#include "support/TempDirectory.h"

namespace Orbek {

class EntityUnitLogicBase;
class LevelControl;

/// The worst that a player can bring about, in the whole game with its head-up display: 30 own units of all five kinds
/// with their research against 60 enemies and 60 bricks, at x4.5. Nobody dies, so it stays that heavy.
class HeavyBattle {
public:
    /// `copies` of that battle side by side on one wide field. Returns when the armies have met.
    explicit HeavyBattle(int copies = 1);

    Playtest& GetPlaytest() { return game; }
    std::vector<EntityUnitLogicBase*> Units() const;
    const Rect& Bounds() const { return bounds; }

private:
    void ClearField(int copies);
    void Deploy(Vec2 corner);

    TempDirectory folder;
    Playtest game;
    LevelControl* level = nullptr;
    Rect bounds;
};

} // namespace Orbek
