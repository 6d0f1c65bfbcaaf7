/*
 * Returns the version text that the build sets through the `ORBEK_VERSION` macro.
 */
#include "engine/platform/Version.h"

namespace Orbek {

std::string_view ApplicationVersion() {
    return ORBEK_VERSION;
}

} // namespace Orbek
