#pragma once

#include <functional>

namespace Orbek {

/// While it lives, the loss of the X display is logged and the game is given a last moment before X ends the
/// process. One at a time; it needs a display to have been opened.
class X11DisplayLoss {
public:
    X11DisplayLoss();
    X11DisplayLoss(const X11DisplayLoss&) = delete;
    X11DisplayLoss& operator=(const X11DisplayLoss&) = delete;
    ~X11DisplayLoss();

    /// What runs in that moment; empty for nothing. It is forgotten when the loss ends.
    static void OnLost(std::function<void()> save);
};

} // namespace Orbek
