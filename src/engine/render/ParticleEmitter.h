#pragma once

#include "engine/render/WorldRenderer.h"

#include <optional>

namespace Orbek {

struct Sprite;

/// A spray of small sprites that fly out, turn, shrink and fade, on unscaled time. Each particle's path follows from
/// its age alone, so the emitter costs nothing between draws. A `ParticleRenderer` beside it shows it in the world.
///
/// Properties, with lengths in design pixels: `sprite`, `color`, `count` (12), `lifetime` (0.8 s), `area` (the size of
/// the box they start in), `speed` (200), `direction` (90) and `spread` (360) in degrees, `gravity`, `spin` (degrees a
/// second), `scale` (1), `endScale` (0), `loop` (a steady stream instead of one burst) and `playOnActivate` (true).
class ParticleEmitter : public Component {
public:
    void Play();
    void Stop() { startTime.reset(); }
    bool IsPlaying() const;

    /// `toScreen` maps design pixels around the node to screen pixels.
    void Draw(DrawList& list, const Affine& toScreen, const Color& tint = {}) const;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

private:
    /// Where a particle is at `age`; `seed` decides all that differs between particles.
    Affine Pose(unsigned seed, float age) const;

    const Sprite* sprite = nullptr;
    Color color;
    int count = 12;
    float lifetime = 0.8f;
    Vec2 area{0};
    float speed = 200;
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float spin = 0;
    float scale = 1;
    float endScale = 0;
    bool loop = false;
    bool playOnActivate = true;

    std::optional<double> startTime;
    unsigned plays = 0;
};

/// Draws the emitter of its own node in the world.
class ParticleRenderer : public WorldRenderer {
public:
    void Draw(DrawList& list, const Affine& toScreen) override;
};

} // namespace Orbek
