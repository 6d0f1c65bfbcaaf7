#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace Orbek {

/// What an X display such as ":1" shows, opaque, in rows from the top: the windows on it as a player sees them.
/// Throws when the display can not be read.
Bitmap CaptureScreen(const std::string& display);

} // namespace Orbek
