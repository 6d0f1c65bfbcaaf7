#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace Orbek {

/// Can set the game's clock by a web server's. Nothing in the game asks it to, so the device's clock holds.
class NetUtility : public Component {
public:
    /// The two time servers of the deployment settings; empty when not set.
    static std::string netUrl();
    static std::string netUr2();

    /// Stores the offset between the server's Date header and the device's clock. A request that fails, and a date
    /// that cannot be read, store nothing.
    Routine IServerTime(std::string url);

    /// The local time of an HTTP date; `MinDateTime` when the text is none.
    static DateTime GMT2Local(std::string_view gmt);

protected:
    void OnDestroy() override;
};

} // namespace Orbek
