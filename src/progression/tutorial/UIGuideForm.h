#pragma once

#include "core/events/GameEnums.h"
#include "core/forms/UGuiFormEx.h"

namespace Orbek {

class GuideHollowOut;
struct ShowGuidePrintFingerEventArgs;

/// The tutorial's overlay, open for as long as the game scene: a finger on the widget that a screen asks for, and a
/// mask over everything else. It also shows the notice that no advert is ready.
class UIGuideForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnShowGuidePrintFinger(const ShowGuidePrintFingerEventArgs& event);
    void OnHideGuidePrintFinger();
    void OnTapOutside();
    void OnShowAdNotReady();

    void ShowOverlay(const Handle<UIRect>& widget);
    /// Also cancels a show that is still waiting.
    void HideOverlay();
    void SetOverlayShown(bool isShown);
    void FollowTarget();

    GuideHollowOut* maskImage = nullptr;
    UIRect* holeFrame = nullptr;
    Node* finger = nullptr;
    Node* adNotReady = nullptr;

    Handle<UIRect> targetRtf;
    /// The step last shown; 0 before the first.
    GuideStep guideStep{};
};

} // namespace Orbek
