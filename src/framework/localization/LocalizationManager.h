#pragma once

#include "engine/base/Signal.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Orbek {

/// The numbers are stored in the settings.
enum class LanguageId { English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };

/// Those that the game has texts and fonts for.
inline constexpr std::array AllLanguages{LanguageId::English, LanguageId::ChineseSimplified};

/// "English", "ChineseSimplified": the name in dictionaries and asset paths.
std::string_view LanguageName(LanguageId language);

/// The current language and its texts by key.
class LocalizationManager {
public:
    /// One language's texts by key.
    using Texts = std::map<std::string, std::string, std::less<>>;
    /// Adds the texts of a dictionary through `AddRawString`; false when it could not.
    using Parser = bool (*)(LocalizationManager&, std::string_view dictionary);

    void SetParser(Parser dictionaryParser) { parser = dictionaryParser; }

    LanguageId Language() const { return language; }
    /// Drops the old language's texts and emits `LanguageChanged`, whose listeners bring the new ones.
    void SetLanguage(LanguageId value);
    /// These go round through `AllLanguages`.
    void NextLanguage() { StepLanguage(1); }
    void PreviousLanguage() { StepLanguage(AllLanguages.size() - 1); }

    /// Adds a dictionary's texts and emits `TextsChanged`.
    bool ParseData(std::string_view dictionary);
    /// False for an empty key and for one that has a text already.
    bool AddRawString(std::string key, std::string text);
    /// Takes a whole dictionary's texts in the place of those it has, and emits `TextsChanged`.
    void SetRawStrings(Texts dictionary);

    bool HasString(std::string_view key) const { return texts.contains(key); }
    /// The key itself when there is no such text.
    std::string GetString(std::string_view key) const;

    Signal<> LanguageChanged;
    Signal<> TextsChanged;

private:
    void StepLanguage(std::size_t steps);

    LanguageId language = LanguageId::English;
    Parser parser = nullptr;
    Texts texts;
};

} // namespace Orbek
