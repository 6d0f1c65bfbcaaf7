#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

class RawImage;

/// Scrolls the picture of the `RawImage` on its node: the stripes of the speed-up badge.
class UISpeedUpAnim : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    RawImage* rawImage = nullptr;
    /// Widths of the picture a second.
    float moveSpeed = 2.0f;
};

} // namespace Orbek
