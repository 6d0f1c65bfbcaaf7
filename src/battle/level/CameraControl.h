#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

class Camera;

/// Zooms the camera on its node.
class CameraControl : public Component {
public:
    /// The closest view that shows `xSize` world units across and `battlingHeight` units in `deltaHeight` pixels.
    void SetCamera(float xSize, float deltaHeight, float battlingHeight);
    Camera& MainCamera() const { return *mainCamera; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Camera* mainCamera = nullptr;
};

} // namespace Orbek
