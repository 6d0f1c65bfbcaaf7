#pragma once

#include "core/util/BIorF.h"
#include "engine/animation/SkeletonPlayer.h"

#include <array>
#include <optional>
#include <string_view>

namespace Orbek {

class Animator;
class Node;
class SkeletonRenderer;
class WorldRenderer;
class WorldText;

/// What a fighter looks like: its figure, facing, health display and status effects. A template may lack any part.
/// What only the eye needs (the health text, the draw order) is brought up to date just before a frame is drawn.
class UnitView {
public:
    /// The animations that the attack cycle plays; null where the skeleton lacks one.
    struct Moves {
        const Animation* move = nullptr;
        const Animation* anticipation = nullptr;
        const Animation* atk = nullptr;
        const Animation* recovery = nullptr;
    };

    void Bind(Node& unit);
    /// Clears away the last showing and faces up or down the field.
    void Reset(Vec2 facing);

    /// Null for a brick.
    SkeletonRenderer* Skeleton() const { return unitSkeleton; }
    /// Does nothing for a null animation.
    void Play(const Animation* animation, const PlayOptions& options);
    /// In the world; empty when the skeleton has no slot of that name.
    std::optional<Vec2> SlotPosition(std::string_view slotName) const;

    /// Where the part that turns sits on the unit.
    Vec2 PivotOffset() const;
    void TurnTowards(Vec2 direction, float maxDegrees);
    void Turn(float degrees);

    void SetHealthPreference(const BIorF& health, float share);
    void Flash();
    void UpdateFlash(float seconds);
    /// A brick's way of showing a hit.
    void Shake();

    void ShowShield(bool shown);
    void ShowInvulnerable(bool shown);
    void ShowRegeneration(bool shown);
    void ShowSuper(bool shown);
    void ShowStun(bool shown);
    void PlayHeal();
    void PlayRevive();

    Moves moves;

private:
    struct HealthLabel {
        WorldText* text = nullptr;
        WorldRenderer* bottom = nullptr;
        WorldRenderer* fill = nullptr;
    };

    Vec2 Towards() const;
    void ShowSpareHealth(bool spare);
    void PrepareFrame();

    Node* root = nullptr;
    Node* unitPreference = nullptr;
    /// From "start_point" to "end_point"; zero for a figure that has no front.
    Vec2 front{0.0f};
    SkeletonRenderer* unitSkeleton = nullptr;
    float flashLeft = 0;
    Animator* brickAnimator = nullptr;

    /// The second is for when the figure's weapon would cover the first.
    std::array<HealthLabel, 2> healthLabels;
    bool spareHealthShown = false;
    bool healthIsStale = false;
    BIorF shownHealth;
    float healthShare = 1;

    Node* shieldImg = nullptr;
    Node* unrivaledImg = nullptr;
    Node* autoRecoveHealthAni = nullptr;
    SkeletonRenderer* superSkeleton = nullptr;
    SkeletonRenderer* healSkeleton = nullptr;
    SkeletonRenderer* stunSkeleton = nullptr;
    SkeletonRenderer* thunderSkeleton = nullptr;
    SkeletonRenderer* reviveSkeleton = nullptr;
};

/// Turns a node, taking whole turns out of its angle before they cost it precision.
void Spin(Node& node, float degrees);

} // namespace Orbek
