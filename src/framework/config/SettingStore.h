#pragma once

#include "engine/platform/KeyValueFile.h"

namespace Orbek {

/// The player's choices: language, volumes, the accepted terms. Saved on request and at shutdown.
class SettingStore : public KeyValueFile {
public:
    using KeyValueFile::KeyValueFile;
};

} // namespace Orbek
