#include "engine/platform/X11DisplayLoss.h"

#include "engine/platform/Log.h"

#include <X11/Xlib.h>

#include <utility>

namespace Orbek {
namespace {

std::function<void()> saveBeforeTheEnd;
XIOErrorHandler formerHandler = nullptr;

/// X ends the process once this returns, and must: the connection is gone for good, in the middle of some call.
int OnConnectionLost(::Display* display) {
    Log::Error("The connection to the display is lost, and the game ends.");
    if (const auto save = std::exchange(saveBeforeTheEnd, nullptr))
        save();
    return formerHandler(display);
}

} // namespace

X11DisplayLoss::X11DisplayLoss() {
    formerHandler = XSetIOErrorHandler(OnConnectionLost);
}

X11DisplayLoss::~X11DisplayLoss() {
    saveBeforeTheEnd = nullptr;
    XSetIOErrorHandler(formerHandler);
}

void X11DisplayLoss::OnLost(std::function<void()> save) {
    saveBeforeTheEnd = std::move(save);
}

} // namespace Orbek
