/*
 * Wraps an action so that the button's sound comes first, and ties both to the lifetime of one
 * connection.
 */
#include "screens/common/Click.h"

#include "core/sound/SoundExtension.h"
#include "engine/ui/Button.h"

namespace Orbek {

void ConnectClick(Button& button, Lifetime lifetime, std::function<void()> action) {
    button.clicked.Connect(std::move(lifetime), [action = std::move(action)] {
        SoundExtension::PlaySound(EnumSound::button);
        action();
    });
}

} // namespace Orbek
