/*
 * Swaps the two faces and shifts the content by a remembered offset.
 */
#include "core/forms/ControlFaces.h"

namespace Orbek {

void ControlFaces::ShowPressed(bool value) {
    if (rest)
        rest->SetActive(!value);
    if (!pressed)
        return;
    pressed->SetActive(value);
    if (!content)
        return;
    // Content at y 10 and pressed face at 4 store a shift of -6; release subtracts it and returns
    // to 10.
    const Vec2 restPosition = content->LocalPosition() - contentShift;
    contentShift = value ? pressed->LocalPosition() - restPosition : Vec2(0.0f);
    content->SetLocalPosition(restPosition + contentShift);
}

} // namespace Orbek
