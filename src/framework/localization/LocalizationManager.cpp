/*
 * Holds the texts of one language at a time and signals when the language or the texts change.
 * Setting a language empties the table before the signal, so lookups give back bare keys until a
 * dictionary is loaded.
 */
#include "framework/localization/LocalizationManager.h"

#include <algorithm>

namespace Orbek {

std::string_view LanguageName(LanguageId language) {
    switch (language) {
    case LanguageId::ChineseSimplified:
        return "ChineseSimplified";
    case LanguageId::ChineseTraditional:
        return "ChineseTraditional";
    default:
        return "English";
    }
}

void LocalizationManager::SetLanguage(LanguageId value) {
    if (value == language) {
        return;
    }
    language = value;
    texts.clear();
    LanguageChanged.Emit();
}

void LocalizationManager::StepLanguage(std::size_t steps) {
    // A language outside `AllLanguages`, such as ChineseTraditional, counts as index 2, so one
    // step forward gives (2 + 1) % 2 = 1, ChineseSimplified.
    const auto index = static_cast<std::size_t>(std::ranges::find(AllLanguages, language) - AllLanguages.begin());
    SetLanguage(AllLanguages[(index + steps) % AllLanguages.size()]);
}

bool LocalizationManager::ParseData(std::string_view dictionary) {
    const bool parsed = parser && parser(*this, dictionary);
    // Emitted after a failure too, since the parser may have added some texts by then.
    TextsChanged.Emit();
    return parsed;
}

bool LocalizationManager::AddRawString(std::string key, std::string text) {
    return !key.empty() && texts.emplace(std::move(key), std::move(text)).second;
}

void LocalizationManager::SetRawStrings(Texts dictionary) {
    texts = std::move(dictionary);
    TextsChanged.Emit();
}

std::string LocalizationManager::GetString(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

} // namespace Orbek
