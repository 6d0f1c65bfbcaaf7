#pragma once

#include "engine/platform/Assets.h"

#include <string>
#include <string_view>

namespace Orbek {

/// What the game would read for an asset now: an update's file where it has one.
inline std::string AssetBytes(std::string_view assetPath) {
    return AssetSource(std::string(assetPath)).ReadBytes(64 << 20);
}

} // namespace Orbek
