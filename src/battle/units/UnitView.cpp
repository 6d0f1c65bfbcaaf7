/*
 * Finds the parts of a fighter's node tree once, then turns, shows and animates them on request.
 * `Bind` has to come first, since the other methods use the pointers it stores. Health and flash
 * are only noted when they change, and `PrepareFrame` carries them to the renderers before
 * drawing. Parts that a template lacks stay null and are skipped by the `Show` helpers.
 */
#include "battle/units/UnitView.h"

#include "core/util/IntStringUtility.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Node.h"

#include <utility>

namespace Orbek {
namespace {

constexpr float FlashPhase = 0.7f;
constexpr float FlashSeconds = 0.075f;

void Show(Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

void Show(const Component* component, bool shown) {
    if (component)
        component->GetNode().SetActive(shown);
}

void ShowPlaying(SkeletonRenderer* effect, std::string_view animation, bool loop = false) {
    Show(effect, true);
    if (effect)
        effect->Play(animation, {.loop = loop});
}

void SetOrder(WorldRenderer* renderer, int order) {
    if (renderer)
        renderer->sortingOrder = order;
}

} // namespace

// Keeps the angle within two turns either way: 700 plus 30 gives 730, which is stored as 10.
// `fmod` keeps the sign, so -730 becomes -10.
void Spin(Node& node, float degrees) {
    const float angle = node.LocalAngle() + degrees;
    node.SetLocalAngle(std::abs(angle) >= 720 ? std::fmod(angle, 360.0f) : angle);
}

// The lookups below go through "unit_preference", so this node must exist. If either the start or
// the end point is absent, `front` stays zero and `TurnTowards` leaves the figure alone.
void UnitView::Bind(Node& unit) {
    root = &unit;
    unitPreference = unit.Find("unit_preference");
    const Node* startPoint = unitPreference->Find("start_point");
    const Node* endPoint = unitPreference->Find("end_point");
    if (startPoint && endPoint)
        front = endPoint->LocalPosition() - startPoint->LocalPosition();

    // The same node is asked for both components: a figure has a skeleton, a brick an animator.
    unitSkeleton = unitPreference->Find<SkeletonRenderer>("center_bounds/unit");
    brickAnimator = unitPreference->Find<Animator>("center_bounds/unit");
    if (unitSkeleton) {
        const SkeletonData& data = unitSkeleton->Data();
        moves = {data.FindAnimation("move"), data.FindAnimation("anticipation"), data.FindAnimation("atk"),
                 data.FindAnimation("recovery")};
    }

    const auto findLabel = [&](const std::string& path) {
        return HealthLabel{unit.Find<WorldText>(path), unit.Find<WorldRenderer>(path + "/bottom"),
                           unit.Find<WorldRenderer>(path + "/bottom/fill")};
    };
    healthLabels = {findLabel("health"), findLabel("health_spare")};

    if (const Node* unitEffect = unitPreference->Find("center_bounds/unit_effect")) {
        shieldImg = unitEffect->Find("shield_img");
        unrivaledImg = unitEffect->Find("unrivaled_img");
        superSkeleton = unitEffect->Find<SkeletonRenderer>("super_skeleton");
    }
    autoRecoveHealthAni = unit.Find("auto_recove_health_skeleton");
    healSkeleton = unit.Find<SkeletonRenderer>("heal_skeleton");
    stunSkeleton = unit.Find<SkeletonRenderer>("stun_skeleton");
    thunderSkeleton = unit.Find<SkeletonRenderer>("thunder_skeleton");
    reviveSkeleton = unit.Find<SkeletonRenderer>("revive_skeleton");
    // These three effects play once and hide themselves at the end. The stun and super effects
    // loop, so they stay until they are switched off.
    for (SkeletonRenderer* effect : {healSkeleton, thunderSkeleton, reviveSkeleton})
        if (effect)
            effect->onComplete.Connect(unit.WhileAlive(), [effect](const Animation&) { Show(effect, false); });

    // The handler holds `this`, so the view must not move or be destroyed while the unit is alive.
    WorldView::Get().aboutToDraw.Connect(unit.WhileAlive(), [this] { PrepareFrame(); });
}

void UnitView::Reset(Vec2 facing) {
    // `Towards` includes the current rotation. Only from angle zero is the signed angle to
    // `facing` also the local angle to set.
    unitPreference->SetLocalAngle(0);
    unitPreference->SetLocalAngle(SignedAngle(Towards(), facing));
    ShowSpareHealth(false);
    for (Node* image : {shieldImg, unrivaledImg, autoRecoveHealthAni})
        Show(image, false);
    for (const SkeletonRenderer* effect : {superSkeleton, healSkeleton, stunSkeleton, thunderSkeleton, reviveSkeleton})
        Show(effect, false);
    flashLeft = 0;
    if (unitSkeleton)
        unitSkeleton->ClearState();
}

// `moves` is filled only when there is a skeleton, so an animation taken from there implies that
// `unitSkeleton` is set.
void UnitView::Play(const Animation* animation, const PlayOptions& options) {
    if (animation)
        unitSkeleton->Play(*animation, options);
}

std::optional<Vec2> UnitView::SlotPosition(std::string_view slotName) const {
    const SkeletonData::Slot* slot = unitSkeleton ? unitSkeleton->Data().FindSlot(slotName) : nullptr;
    if (!slot)
        return std::nullopt;
    // The bone's origin is in skeleton units; `PixelSize` scales it to the node's space before the
    // node's transform takes it to the world.
    const Vec2 onNode = unitSkeleton->BoneTransform(slot->bone).origin * unitSkeleton->PixelSize();
    return unitSkeleton->GetNode().WorldTransform().Point(onNode);
}

Vec2 UnitView::PivotOffset() const {
    return unitPreference->LocalPosition();
}

Vec2 UnitView::Towards() const {
    return unitPreference->WorldTransform().Vector(front);
}

void UnitView::TurnTowards(Vec2 direction, float maxDegrees) {
    if (direction == Vec2(0.0f) || front == Vec2(0.0f))
        return;
    // Most fighters face their target already, and turning is dear: it moves everything that they carry.
    constexpr float Aligned = 1e-4f;
    const Vec2 towards = Towards();
    // Cross over dot is the tangent of the angle between the two, so neither vector needs
    // normalising; 1e-4 is about 0.006 degrees. For a direction behind the figure the dot product
    // is negative and the test passes. With a limit of 5 and a target 30 degrees off, the figure
    // turns 5.
    if (maxDegrees > 0 && std::abs(Cross(towards, direction)) > Aligned * glm::dot(towards, direction))
        Turn(std::clamp(SignedAngle(towards, direction), -maxDegrees, maxDegrees));

    // The gaps between the bands keep the display from flickering while the figure faces sideways.
    const float angle = std::abs(unitPreference->LocalAngle());
    // At 90 degrees whichever label is showing stays. The spare one comes in above 100 and gives
    // way again below 80, or at the mirrored bounds of 260 and 280.
    if (spareHealthShown ? angle < 80 || angle > 280 : angle > 100 && angle < 260)
        ShowSpareHealth(!spareHealthShown);
}

void UnitView::Turn(float degrees) {
    Spin(*unitPreference, degrees);
}

// The bars sit below the text's node in the tree, so switching that node takes them along.
void UnitView::ShowSpareHealth(bool spare) {
    spareHealthShown = spare;
    Show(healthLabels[0].text, !spare);
    Show(healthLabels[1].text, spare);
}

// Only stores the values, so several hits between two frames cost one text update. The share is
// clamped to 0 to 1 because it becomes the scale of the bar.
void UnitView::SetHealthPreference(const BIorF& health, float share) {
    shownHealth = health;
    healthShare = Clamp01(share);
    healthIsStale = true;
}

void UnitView::Flash() {
    flashLeft = FlashSeconds;
}

void UnitView::UpdateFlash(float seconds) {
    flashLeft = std::max(flashLeft - seconds, 0.0f);
}

void UnitView::Shake() {
    if (brickAnimator)
        brickAnimator->SetTrigger("BeAttack");
}

void UnitView::ShowShield(bool shown) {
    Show(shieldImg, shown);
}

void UnitView::ShowInvulnerable(bool shown) {
    Show(unrivaledImg, shown);
}

void UnitView::ShowRegeneration(bool shown) {
    Show(autoRecoveHealthAni, shown);
}

void UnitView::ShowSuper(bool shown) {
    if (shown)
        ShowPlaying(superSkeleton, "huoyan", true);
    else
        Show(superSkeleton, false);
}

// Switching the stun off leaves the thunder alone, which hides itself when its animation
// completes.
void UnitView::ShowStun(bool shown) {
    if (shown) {
        ShowPlaying(thunderSkeleton, "leiji");
        ShowPlaying(stunSkeleton, "touyun", true);
    } else {
        Show(stunSkeleton, false);
    }
}

void UnitView::PlayHeal() {
    ShowPlaying(healSkeleton, "atk");
}

void UnitView::PlayRevive() {
    ShowPlaying(reviveSkeleton, "fuhuo");
}

void UnitView::PrepareFrame() {
    // Leaving before the stale mark is taken keeps it set, so health that changed while the unit
    // was inactive is written once it is active again.
    if (!root->ActiveInHierarchy())
        return;
    if (std::exchange(healthIsStale, false)) {
        const std::string text = IntStringUtility::BIorFToString3WithoutFloat(shownHealth);
        // Both labels are written, whichever is showing, so swapping them needs no refresh.
        for (const HealthLabel& label : healthLabels) {
            if (label.text)
                label.text->SetText(text);
            if (label.fill)
                label.fill->GetNode().SetLocalScale({healthShare, label.fill->GetNode().LocalScale().y});
        }
    }
    if (!unitSkeleton)
        return;

    // A flash that is started again before it ends runs its full time anew, since `Flash` sets the
    // time left and doesn't add to it.
    unitSkeleton->fillPhase = flashLeft > 0 ? FlashPhase : 0;
    // The lower on the field, the further in front.
    const int order = -static_cast<int>(root->WorldPosition().y * 1000);
    unitSkeleton->sortingOrder = order;
    for (const HealthLabel& label : healthLabels) {
        SetOrder(label.bottom, order + 1);
        SetOrder(label.fill, order + 2);
        SetOrder(label.text, order + 3);
    }
}

} // namespace Orbek
