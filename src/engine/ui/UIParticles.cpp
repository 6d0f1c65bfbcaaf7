/*
 * Draws a burst of sprites without storing any particle: each draw works out position, turn and
 * size from the index and the time since `Play`. Playing again therefore just restarts the clock.
 */
#include "engine/ui/UIParticles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

namespace Orbek {
namespace {

/// Successive turns by this angle never line up, so any number of particles spreads evenly.
constexpr float GoldenAngle = 137.508f;
/// The share of the burst over which the particles are born.
constexpr float Stagger = 0.35f;

} // namespace

void UIParticles::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    properties.Read("count", count);
    properties.Read("duration", duration);
    properties.Read("distance", distance);
    properties.Read("size", size);
    properties.Read("playOnActive", playOnActive);
}

void UIParticles::OnActivate() {
    if (playOnActive)
        Play();
}

void UIParticles::Play() {
    startedAt = Time::UnscaledElapsed();
}

// A burst that was never started counts as finished.
float UIParticles::Progress() const {
    return startedAt ? static_cast<float>(Time::UnscaledElapsed() - *startedAt) / duration : 1.0f;
}

void UIParticles::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (!sprite || !IsPlaying())
        return;
    const Rect area = GetRect().LocalRect();
    for (int i = 0; i < count; ++i) {
        // With 10 particles the ranks run from 0.05 to 0.95.
        const float rank = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Each lives for 65% of the burst: rank 0.5 appears at progress 0.175 and is gone at
        // 0.825.
        const float age = (Progress() - rank * Stagger) / (1.0f - Stagger);
        if (age <= 0.0f || age >= 1.0f)
            continue;
        const float angle = static_cast<float>(i) * GoldenAngle;
        const Vec2 heading{std::cos(Radians(angle)), std::sin(Radians(angle))};
        // The root spreads births evenly over the ellipse inside the rectangle; without it they
        // would crowd the centre.
        const Vec2 birthplace = area.Center() + heading * area.Size() * (0.5f * std::sqrt(rank));
        // Slows down on the way out: half the age covers 75% of the distance.
        const Vec2 position = birthplace + heading * (distance * age * (2.0f - age));
        // Grows from nothing to full size at half age, then shrinks away again.
        const Vec2 scale(size * std::sin(Radians(180.0f * age)));
        list.AddSprite(*sprite, toScreen * Affine::From(position, angle + 90.0f * age, scale),
                       {Vec2(-0.5f), Vec2(0.5f)}, {.tint = Tint(alpha)});
    }
}

} // namespace Orbek
