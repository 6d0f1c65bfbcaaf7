/*
 * Fits nodes to the screen's safe area, one by insets and one by scale. Both fit on activation and
 * again on each resize signal, which they hear only while active.
 */
#include "core/forms/ScreenFit.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Orbek {
namespace {

/// What pages are laid out for.
constexpr Vec2 TallScreen{750.0f, 1560.0f};

} // namespace

void UISefaAreaAdapt::OnActivate() {
    Screen::Get().resized.Connect(WhileActive(), [this] { OnScreenResized(); });
    // A filled safeArea means that an earlier activation found the scaler, so only the fit is
    // redone, with a log if the size changed meanwhile.
    if (safeArea)
        return OnScreenResized();
    scaler = GetNode().GetComponentInParents<CanvasScaler>();
    Adapt();
    Log::Info("手机屏幕大小为: {0}:{1}", Screen::Width(), Screen::Height());
    Log::Info("手机安全区大小为: {0}:{1}", Screen::SafeArea().Width(), Screen::SafeArea().Height());
}

void UISefaAreaAdapt::OnScreenResized() {
    if (const Rect now = Screen::SafeArea(); safeArea && safeArea->Size() != now.Size()) {
        Log::Info("手机安全区大小为: {0}:{1}", safeArea->Width(), safeArea->Height());
        Log::Info("现在手机安全区大小为: {0}:{1}", now.Width(), now.Height());
    }
    Adapt();
}

void UISefaAreaAdapt::Adapt() {
    if (!scaler)
        return Log::Error("scaler 未找到");
    safeArea = Screen::SafeArea();
    const float scale = scaler->ScaleFactor();
    // Screen pixels become canvas units: at a scale factor of 2, a 60-pixel inset becomes 30.
    GetRect().StretchOverParent({safeArea->min / scale, (Screen::Size() - safeArea->max) / scale});
}

float TallScreenFit::ScaleFor(Vec2 safeAreaSize) {
    // A 750 by 1334 area gives 1334 / 1560, about 0.855; anything taller in proportion than 750 by
    // 1560 stays at 1.
    return std::min(safeAreaSize.y * TallScreen.x / TallScreen.y / safeAreaSize.x, 1.0f);
}

void TallScreenFit::OnCreate() {
    UIElement::OnCreate();
    // Fit overwrites the scale, so any other starting value would be lost.
    if (GetNode().LocalScale() != Vec2(1.0f))
        Log::Error("适配节点需要初始缩放为1");
}

void TallScreenFit::OnActivate() {
    // Parents become active first, so they have followed a resize by the time this does.
    Screen::Get().resized.Connect(WhileActive(), [this] { Fit(); });
    Fit();
}

void TallScreenFit::Fit() {
    const float scale = ScaleFor(Screen::SafeArea().Size());
    GetNode().SetLocalScale(scale);
    if (const UIRect* parent = GetRect().ParentRect())
        GetRect().SetSize(AxisY, parent->Height() / scale);
}

} // namespace Orbek
