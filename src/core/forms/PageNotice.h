#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orbek {

/// Says for a moment, over whatever is on the screen, that a page could not be shown, since the button that asked for
/// it would otherwise seem to do nothing.
class PageNotice : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    void Show();

    Handle<Node> panel;
    TweenHandle hiding;
};

} // namespace Orbek
