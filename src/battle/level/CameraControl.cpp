/*
 * Zooms by setting the orthographic size, which is half the visible height in world units. OnStart
 * sets a first view, which SetCamera replaces.
 */
#include "battle/level/CameraControl.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Orbek {
namespace {

constexpr float DesignWidth = 750;

float SizeShowingWidth(float worldUnits) {
    return worldUnits / Screen::Width() * Screen::Height() * 0.5f;
}

} // namespace

void CameraControl::SetCamera(float xSize, float deltaHeight, float battlingHeight) {
    // The larger size satisfies both demands. Six units in 667 of 1334 pixels need 1334 / 667 * 6
    // * 0.5 = 6.
    mainCamera->orthographicSize =
        std::max(SizeShowingWidth(xSize), Screen::Height() / deltaHeight * battlingHeight * 0.5f);
}

void CameraControl::OnCreate() {
    mainCamera = &GetNode().GetOrAddComponent<Camera>();
}

void CameraControl::OnStart() {
    mainCamera->orthographicSize = SizeShowingWidth(DesignWidth / PixelsPerUnit);
}

} // namespace Orbek
