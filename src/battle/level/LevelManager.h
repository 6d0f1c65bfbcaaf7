#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Orbek {

class EdgeCollider;

/// The fixed parts of the battlefield: its children "level_bg", "level_edge" and "our_born_point".
class LevelManager : public Component {
public:
    /// Replaces the background with a copy of a preloaded template.
    void ChangeLevelBg(std::string_view levelMapName);
    /// Stretches the background's ground over the camera's whole view.
    void FitLevelBg();
    /// Moves the boundary that keeps the units in.
    void ChangeLevelEdge(const Rect& field);
    Vec2 OurBase() const;

protected:
    void OnCreate() override;

private:
    Node* levelBg = nullptr;
    EdgeCollider* levelEdge = nullptr;
    Node* ourBase = nullptr;
};

} // namespace Orbek
