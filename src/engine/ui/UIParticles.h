#pragma once

#include "engine/ui/Graphic.h"

namespace Orbek {

struct Sprite;

/// A burst of twinkles that drift away from all over the rectangle, on unscaled time. Their paths follow from the
/// burst's age, so it costs nothing unless it is drawn.
class UIParticles : public Graphic {
public:
    /// Starts the burst over.
    void Play();
    bool IsPlaying() const { return Progress() < 1.0f; }

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override { startedAt.reset(); }

private:
    float Progress() const;

    const Sprite* sprite = nullptr;
    int count = 10;
    float duration = 0.9f;
    float distance = 60.0f;
    float size = 40.0f;
    bool playOnActive = false;
    std::optional<double> startedAt;
};

} // namespace Orbek
