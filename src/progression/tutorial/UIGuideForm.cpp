/*
 * Points a finger at a widget and masks the rest, on request by event. A show event waits briefly
 * before ShowOverlay stores the target; from then on OnUpdate calls FollowTarget for as long as
 * the finger is active. A hide event or a tap on the mask ends the overlay and cancels a waiting
 * show. The notice about adverts runs beside this with its own timer.
 */
#include "progression/tutorial/UIGuideForm.h"

#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/GuideHollowOut.h"
#include "services/analytics/TDTracking.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Orbek {
namespace {

/// Lets the screen that asks finish its layout.
constexpr float ShowDelay = 0.1f;
constexpr std::string_view PendingShow = "GuidePendingShow";
constexpr float NoticeSeconds = 1.0f;
/// How far the frame reaches beyond the hole on each side.
constexpr float FrameOverhang = 12.0f;

} // namespace

BOOST_DESCRIBE_ENUM(GuideStep, Battle, SummonUnit, UpgradeUnlock, CardSkillUnlock, DungeonUnlock, ResearchShow)

void UIGuideForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    Widgets().Bind(maskImage, "mask");
    Widgets().Bind(holeFrame, "hole_frame");
    Widgets().Bind(finger, "finger_skeleton");
    Widgets().Bind(adNotReady, "ad_not_ready");
}

void UIGuideForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    HideOverlay();
    adNotReady->SetActive(false);
    Widgets().Get<Button>("mask").clicked.Connect(WhileOpen(), [this] { OnTapOutside(); });
    Subscribe(&UIGuideForm::OnShowGuidePrintFinger);
    Subscribe<HideGuidePrintFingerEventArgs>(&UIGuideForm::OnHideGuidePrintFinger);
    Subscribe<ShowAdNotReadyEventArgs>(&UIGuideForm::OnShowAdNotReady);
}

void UIGuideForm::OnUpdate(float, float) {
    if (finger->ActiveSelf())
        FollowTarget();
}

void UIGuideForm::OnShowGuidePrintFinger(const ShowGuidePrintFingerEventArgs& event) {
    guideStep = event.guideStep;
    UIRect* target = event.Target ? event.Target->GetComponent<UIRect>() : nullptr;
    if (!target)
        return Log::Warning("空数据错误");
    // Carries a handle, because the widget may be gone when the delay ends; FollowTarget checks
    // it. The id lets HideOverlay cancel the wait.
    Tween::Wait(ShowDelay)
        .Then([this, widget = Handle<UIRect>(*target)] { ShowOverlay(widget); })
        .Id(PendingShow)
        .Play(WhileOpen());
}

void UIGuideForm::OnHideGuidePrintFinger() {
    HideOverlay();
    // Sends the step's number and name; the name is "0" if the value matches none of the steps
    // described above.
    TDTracking::Instance().BeginnerGuidanceEvent(static_cast<int>(guideStep),
                                                 boost::describe::enum_to_string(guideStep, "0"), "");
}

void UIGuideForm::OnTapOutside() {
    // Tapping the mask sets the step's flag directly and, unlike the hide event, sends no
    // analytics event.
    Player().userData.GuideInfo[guideStep] = true;
    HideOverlay();
}

void UIGuideForm::OnShowAdNotReady() {
    // A second request does not prolong the notice, which ends 1 second after the first.
    if (adNotReady->ActiveSelf())
        return;
    adNotReady->SetActive(true);
    Tween::Wait(NoticeSeconds).Then([this] { adNotReady->SetActive(false); }).Play(WhileOpen());
}

void UIGuideForm::ShowOverlay(const Handle<UIRect>& widget) {
    targetRtf = widget;
    SetOverlayShown(true);
    // Places mask and finger at once, not at the next update.
    FollowTarget();
}

void UIGuideForm::HideOverlay() {
    Tween::Kill(PendingShow);
    SetOverlayShown(false);
}

void UIGuideForm::SetOverlayShown(bool isShown) {
    finger->SetActive(isShown);
    maskImage->GetNode().SetActive(isShown);
}

void UIGuideForm::FollowTarget() {
    // Its screen has closed. The step stays pending, and the next request for it may already be waiting.
    if (!targetRtf || !targetRtf->IsActive())
        return SetOverlayShown(false);
    // Measures the hole as well, so there is a value to dereference on the next line.
    maskImage->SetInnerRect(*targetRtf);
    const Rect hole = *maskImage->Hole();
    holeFrame->GetNode().SetLocalPosition(hole.Center());
    // Twice the overhang, for both sides: a hole 100 wide gets a frame 124 wide.
    holeFrame->SetSize(hole.Size() + 2 * FrameOverhang);

    // The hand lies below and to the right of its fingertip, so it is mirrored where it would leave the screen.
    const Rect screen = maskImage->GetRect().LocalRect();
    const Vec2 hand = finger->GetComponent<UIRect>()->Size();
    const Vec2 tip = hole.Center();
    finger->SetWorldPosition(targetRtf->ScreenRect().Center());
    // With the tip at x 300, a hand 150 wide and the right edge at 400, the hand would reach 450,
    // so x is flipped. Vertically the test is against the lower edge.
    finger->SetLocalScale({tip.x + hand.x > screen.max.x ? -1 : 1, tip.y - hand.y < screen.min.y ? -1 : 1});
}

} // namespace Orbek
