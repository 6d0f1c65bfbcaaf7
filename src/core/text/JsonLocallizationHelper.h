#pragma once

#include "engine/base/LimitedJson.h"
#include "framework/localization/LocalizationManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

namespace JsonLocallizationHelper {

using Texts = LocalizationManager::Texts;

/// A list of languages, each a map of texts; the largest shipped is some 20 KB.
inline constexpr JsonLimits Limits{.maxBytes = 4 << 20, .maxDepth = 8};

/// The texts of `language` in `[{"language": "English", "dic": {key: text}}, ...]`, none when it has no entry for it.
/// Throws, saying why in a short line, when it is not such a list or gives a key twice or empty.
Texts ReadTexts(std::string_view dictionaryString, LanguageId language);

/// Why the texts of `language` would show a key or a broken text, or nothing: they lack one that the code sets or that
/// `expected` has, or one can not be filled in or has a place beyond those of its text in `expected`.
std::optional<std::string> TextsFault(const Texts& texts, LanguageId language, const Texts& expected = {});

/// Reads `[{"language": "English", "dic": {key: text}}, ...]` and adds the texts of the current language.
bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString);

} // namespace JsonLocallizationHelper
} // namespace Orbek
