#pragma once

#include "FreshInstall.h"
#include "playtest/Playtest.h"

namespace Orbek {

class EntityUnitLogicBase;
class LevelControl;

/// The worst that a player can bring about, in the whole game with its head-up display: 30 own units of all five kinds
/// with their research against 60 enemies and 60 bricks, at x4.5. Nobody dies, so it stays that heavy.
class HeavyBattle {
public:
    static constexpr float Speed = 4.5f;

    /// `copies` of that battle side by side on one wide field. Returns when the armies have met.
    explicit HeavyBattle(int copies = 1);

    Playtest& GetPlaytest() { return game; }
    std::vector<EntityUnitLogicBase*> Units() const;
    const Rect& Bounds() const { return bounds; }

    static bool HasTargetInReach(const EntityUnitLogicBase& unit);
    /// Throws when a change to the game has made the battle lighter than it claims to be.
    void RequireFullStrength() const;

private:
    void ClearField();
    void Deploy(Vec2 corner);

    int copies;
    FreshInstall install;
    Playtest game;
    LevelControl* level = nullptr;
    Rect bounds;
};

} // namespace Orbek
