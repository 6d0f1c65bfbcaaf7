#pragma once

#include "engine/base/Service.h"
#include "engine/platform/KeyValueFile.h"

namespace Orbek {

/// Small flags that belong to this installation and not to the player's profile.
class Preferences : public KeyValueFile, public Service<Preferences> {
public:
    using KeyValueFile::KeyValueFile;
};

} // namespace Orbek
