#include "core/forms/TallScreenFit.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIRect.h"

namespace Orbek {
namespace {

/// What pages are laid out for.
constexpr Vec2 TallScreen{750.0f, 1560.0f};

} // namespace

float TallScreenFit::ScaleFor(Vec2 safeAreaSize) {
    return std::min(safeAreaSize.y * TallScreen.x / TallScreen.y / safeAreaSize.x, 1.0f);
}

void TallScreenFit::OnCreate() {
    UIElement::OnCreate();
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
