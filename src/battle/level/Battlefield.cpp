/*
 * Fits the camera to a level's grid and takes the field's bounds from what the camera then shows
 * between the panels. LayOut must run first: the position methods work from the extent and bounds
 * it stores. When the window changes, FollowScreen moves the camera and leaves those bounds alone,
 * so world positions stay valid.
 */
#include "battle/level/Battlefield.h"

#include "battle/level/CameraControl.h"
#include "battle/level/LevelManager.h"
#include "data/managers/DataLevel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace Orbek {
namespace {

/// World units from the bottom of the field to our first row, and from its middle to the boss.
constexpr float FrontLineHeight = 2;
constexpr float BossHeight = 2;
constexpr int UnitsPerRow = 10;
/// The rows that fit between the front line and the bottom of the field.
constexpr int RowsBehindFrontLine = 3;

} // namespace

Battlefield::Extent Battlefield::Extent::Of(std::span<const Data::GridCell> grid) {
    Extent extent;
    for (const Data::GridCell& cell : grid) {
        // A big brick also fills the column to its right: at x 3 it counts as 4. An empty grid
        // leaves both maxima at 0.
        extent.maxX = std::max(extent.maxX, cell.cellType == Data::GridCell::BigBrick ? cell.x + 1 : cell.x);
        extent.maxY = std::max(extent.maxY, cell.y);
    }
    return extent;
}

void Battlefield::SetPanels(Handle<Node> top, Handle<Node> bottom) {
    topInfo = std::move(top);
    bottomInfo = std::move(bottom);
}

Battlefield::Band Battlefield::GetBattleFormBlankPosition() const {
    const Band band{.top = topInfo ? UISystem::ScreenRectOf(*topInfo).min.y : Screen::Height(),
                    .bottom = bottomInfo ? UISystem::ScreenRectOf(*bottomInfo).max.y : 0};
    // In a very flat window the panels meet.
    return band.top > band.bottom ? band : Band{.top = Screen::Height(), .bottom = 0};
}

void Battlefield::LayOut(Extent gridExtent, int spareRows, std::string_view background) {
    extent = gridExtent;
    fittedScreen = Screen::Size();
    fittedBand = GetBattleFormBlankPosition();

    const Vec2 room = Vec2(extent.maxX + 1, extent.maxY + spareRows) * gridEdge;
    cameraControl.GetNode().SetWorldPosition(Vec2(0.0f));
    cameraControl.SetCamera(room.x, fittedBand.top - fittedBand.bottom, room.y);

    const Camera& camera = cameraControl.MainCamera();
    levelManager.ChangeLevelBg(background);
    // Comes after the zoom, because the corners are read through the camera. The bounds can be
    // larger than the room asked for, in the direction that did not decide the zoom.
    SetBounds({camera.ScreenToWorldPoint({0, fittedBand.bottom}),
               camera.ScreenToWorldPoint({fittedScreen.x, fittedBand.top})});
}

void Battlefield::SetBounds(const Rect& field) {
    bounds = field;
    levelManager.ChangeLevelEdge(bounds);
}

void Battlefield::FollowScreen() {
    // Nothing has been laid out yet.
    if (bounds.Empty())
        return;
    const Band band = GetBattleFormBlankPosition();
    if (band == fittedBand && Screen::Size() == fittedScreen)
        return;
    fittedScreen = Screen::Size();
    fittedBand = band;

    cameraControl.SetCamera(bounds.Width(), band.top - band.bottom, bounds.Height());
    const Vec2 middle =
        cameraControl.MainCamera().ScreenToWorldPoint(Vec2(fittedScreen.x, band.top + band.bottom) / 2.0f);
    Node& cameraNode = cameraControl.GetNode();
    // After the zoom, shifts the camera until the field's centre lies in the middle of the band.
    // For a width of 750 and a band from 300 to 1200, that is pixel (375, 750).
    cameraNode.SetWorldPosition(cameraNode.WorldPosition() + bounds.Center() - middle);
    levelManager.FitLevelBg();
}

Vec2 Battlefield::CalculateGridPos(int x, int y) const {
    // With maxX 9, column 5 is at 0 and columns 1 and 9 are at -2.4 and 2.4. Row 0 lies on the top
    // edge, and row 1 is 0.6 below it.
    const float column = static_cast<float>(x) - static_cast<float>(extent.maxX + 1) / 2;
    return {column * gridEdge, bounds.max.y - static_cast<float>(y) * gridEdge};
}

Vec2 Battlefield::CalculateGridPos2(int x, int y) const {
    // With maxY 8, row 4 is on the centre line and row 1 is 1.8 above it.
    const float row = static_cast<float>(extent.maxY) / 2 - static_cast<float>(y);
    return {CalculateGridPos(x, y).x, bounds.Center().y + row * gridEdge};
}

Vec2 Battlefield::OurBase() const {
    return levelManager.OurBase();
}

Vec2 Battlefield::OurSpawnPoint() const {
    return OurBase() + Vec2(0, bounds.min.y + FrontLineHeight);
}

Vec2 Battlefield::BossSpawnPoint() const {
    return {0, GetDungeonLevelUnitPositionY() + BossHeight};
}

Vec2 Battlefield::LineUpPosition(int index, int count) const {
    const float slot =
        static_cast<float>(index % UnitsPerRow) - static_cast<float>(std::min(count, UnitsPerRow) - 1) / 2;
    const int row = index / UnitsPerRow;
    // An army too deep for the field forms its further rows in front.
    const int rowsAhead = row <= RowsBehindFrontLine ? -row : row - RowsBehindFrontLine;
    // Row 2 stands 1.2 behind the front line, at 0.8 above the bottom; row 4 is the first in
    // front, at 2.6.
    return {slot * gridEdge, bounds.min.y + FrontLineHeight + static_cast<float>(rowsAhead) * gridEdge};
}

} // namespace Orbek
