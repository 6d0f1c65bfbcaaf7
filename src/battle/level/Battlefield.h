#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"

#include <span>
#include <string_view>

namespace Orbek {

class CameraControl;
class LevelManager;
class Node;

namespace Data {
struct GridCell;
}

/// Where things are: fits the camera, the background and the boundary to a level's grid and to the band of the screen
/// between the two panels of the head-up display, and turns cells into world positions.
class Battlefield {
public:
    /// The side of a cell in world units.
    static constexpr float gridEdge = 0.6f;

    /// A grid's size in cells.
    struct Extent {
        int maxX = 0;
        int maxY = 0;

        static Extent Of(std::span<const Data::GridCell> grid);
    };

    /// Screen pixels from the bottom.
    struct Band {
        float top = 0;
        float bottom = 0;

        bool operator==(const Band&) const = default;
    };

    Battlefield(LevelManager& level, CameraControl& camera) : levelManager(level), cameraControl(camera) {}

    void SetPanels(Handle<Node> top, Handle<Node> bottom);
    /// Without a panel the band reaches to that end of the screen.
    Band GetBattleFormBlankPosition() const;

    /// Makes room for a grid and for `spareRows` more.
    void LayOut(Extent gridExtent, int spareRows, std::string_view background);
    /// Keeps the whole field between the panels when the window has changed. The field itself stays as it was laid
    /// out, so that the fight goes on undisturbed.
    void FollowScreen();

    /// The part of the world inside the boundary.
    const Rect& Bounds() const { return bounds; }
    void SetBounds(const Rect& field);

    /// The centre of a cell of a grid that hangs from the top of the field.
    Vec2 CalculateGridPos(int x, int y) const;
    /// The same for a grid in the middle of the field: the dungeon's.
    Vec2 CalculateGridPos2(int x, int y) const;
    float GetDungeonLevelUnitPositionY() const { return bounds.Center().y; }

    Vec2 OurBase() const;
    /// Where our units enter, outside the dungeon.
    Vec2 OurSpawnPoint() const;
    Vec2 BossSpawnPoint() const;
    /// The place of one of `count` units that stand in rows of ten.
    Vec2 LineUpPosition(int index, int count) const;

private:
    LevelManager& levelManager;
    CameraControl& cameraControl;
    Handle<Node> topInfo;
    Handle<Node> bottomInfo;

    Extent extent;
    Rect bounds;
    /// What the camera was last fitted to.
    Vec2 fittedScreen{0.0f};
    Band fittedBand;
};

} // namespace Orbek
