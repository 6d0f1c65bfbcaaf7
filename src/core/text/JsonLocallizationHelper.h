#pragma once

#include "engine/base/LimitedJson.h"

#include <string_view>

namespace Orbek {

class LocalizationManager;

namespace JsonLocallizationHelper {

/// A list of languages, each a map of texts; the largest shipped is some 20 KB.
inline constexpr JsonLimits Limits{.maxBytes = 4 << 20, .maxDepth = 8};

/// Reads `[{"language": "English", "dic": {key: text}}, ...]` and adds the texts of the current language.
bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString);

} // namespace JsonLocallizationHelper
} // namespace Orbek
