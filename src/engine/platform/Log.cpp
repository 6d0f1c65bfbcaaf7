/*
 * Passes each line on to whoever is connected to one shared signal, and drops a line written while
 * another is still being passed on.
 */
#include "engine/platform/Log.h"

namespace Orbek::Log {

void Write(LogLevel level, std::string_view message) {
    static bool writing = false;
    if (writing)
        return;
    // The destructor clears the flag even when a listener throws; otherwise the log would stay
    // silent from then on.
    struct Guard {
        Guard() { writing = true; }
        ~Guard() { writing = false; }
    } const guard;
    Written().Emit(level, message);
}

Signal<LogLevel, std::string_view>& Written() {
    static Signal<LogLevel, std::string_view> written;
    return written;
}

} // namespace Orbek::Log
