#include "core/forms/UIPopupClose.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Orbek {

void UIPopupClose::OnActivate() {
    isPointerInside = false;
    shownInTick = Time::TickCount();
}

void UIPopupClose::OnUpdate() {
    // A quick tap goes down and up in one tick, and must not close the panel that it has just opened.
    if (Input::PointerWentDown() && !isPointerInside && Time::TickCount() != shownInTick)
        GetNode().SetActive(false);
}

} // namespace Orbek
