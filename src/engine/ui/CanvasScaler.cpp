/*
 * Fits the rectangle to the screen at creation and again on each resize.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"

namespace Orbek {

float CanvasScaler::ScaleFactor() {
    return Screen::Width() / ReferenceResolution.x;
}

void CanvasScaler::OnCreate() {
    FitScreen();
    Screen::Get().resized.Connect(WhileAlive(), [this] { FitScreen(); });
}

void CanvasScaler::FitScreen() {
    UIRect& rect = GetRect();
    GetNode().SetLocalScale(ScaleFactor());
    GetNode().SetWorldPosition(Screen::Size() * rect.Pivot());
    // A 1500 by 3000 screen has factor 2, which gives 750 by 1500 design pixels.
    rect.SetSize(Screen::Size() / ScaleFactor());
}

} // namespace Orbek
