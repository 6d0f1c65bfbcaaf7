#pragma once

#include <string_view>

namespace Orbek {

class LocalizationManager;

namespace JsonLocallizationHelper {

/// Reads `[{"language": "English", "dic": {key: text}}, ...]` and adds the texts of the current language.
bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString);

} // namespace JsonLocallizationHelper
} // namespace Orbek
