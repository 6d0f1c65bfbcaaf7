#pragma once

#include "engine/scene/Node.h"

namespace Orbek {

/// The two faces of a control, of which one shows, and the content that moves along. Each may be missing.
struct ControlFaces {
    Node* rest = nullptr;
    Node* pressed = nullptr;
    Node* content = nullptr;

    /// Moves the content to where the pressed face is, or back.
    void ShowPressed(bool value);

private:
    /// A shift rather than a rest position, which would go stale when the control is resized.
    Vec2 contentShift{0.0f};
};

} // namespace Orbek
