/*
 * Insets its element within its parent so that it matches the safe area, on activation and again
 * at each screen resize while active. The scaler found by the first successful pass serves the
 * later ones.
 */
#include "core/forms/UISefaAreaAdapt.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Orbek {

void UISefaAreaAdapt::OnActivate() {
    Screen::Get().resized.Connect(WhileActive(), [this] { OnScreenResized(); });
    // The stored area is empty until `Adapt` has succeeded once, so a failed scaler lookup is
    // tried again at the next activation.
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
    // Dividing by the scale turns screen pixels into canvas units: a 60-pixel margin at scale 2
    // becomes an inset of 30.
    GetRect().StretchOverParent({safeArea->min / scale, (Screen::Size() - safeArea->max) / scale});
}

} // namespace Orbek
