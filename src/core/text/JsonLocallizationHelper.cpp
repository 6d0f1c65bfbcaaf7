/*
 * Turns the JSON of the dictionaries into the texts of one language, and judges whether such a set
 * can be used. ParseData is the loading path: it reads with ReadTexts and hands the result to the
 * LocalizationManager, logging a failure and returning false. TextsFault is a separate check on
 * texts already read, which ParseData does not call.
 */
#include "core/text/JsonLocallizationHelper.h"

#include "core/text/TextFormat.h"
#include "core/text/TextId.h"
#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Orbek {
namespace {

struct LocalizationSerializableObject {
    std::string language;
    std::map<std::string, std::string> dic;
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// the struct. A missing field or a wrong type throws one of the library's exceptions, which
// ReadTexts turns into its short message.
void from_json(const nlohmann::json& json, LocalizationSerializableObject& object) {
    json.at("language").get_to(object.language);
    json.at("dic").get_to(object.dic);
}

} // namespace

JsonLocallizationHelper::Texts JsonLocallizationHelper::ReadTexts(std::string_view dictionaryString,
                                                                  LanguageId language) {
    std::vector<LocalizationSerializableObject> dictionaries;
    try {
        ParseJson(dictionaryString, Limits).get_to(dictionaries);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(DescribeJsonError(dictionaryString, error));
    }
    Texts texts;
    for (auto& [name, dic] : dictionaries) {
        if (name != LanguageName(language))
            continue;
        for (auto& [key, text] : dic) {
            if (key.empty())
                throw std::runtime_error(fmt::format("it has a text without a key for {0}", name));
            // The map of one entry has unique keys, so a repeat comes from a second entry for the
            // same language. Such entries are merged as long as their keys differ.
            if (!texts.emplace(key, std::move(text)).second)
                throw std::runtime_error(fmt::format("it has the text '{0}' twice for {1}", Excerpt(key), name));
        }
    }
    return texts;
}

std::optional<std::string> JsonLocallizationHelper::TextsFault(const Texts& texts, LanguageId language,
                                                               const Texts& expected) {
    const std::string_view name = LanguageName(language);
    if (texts.empty())
        return fmt::format("it has no texts for {0}", name);
    std::vector<std::string_view> missing;
    for (const auto& [key, text] : expected)
        if (!texts.contains(key))
            missing.push_back(key);
    // Keys in the expected set were checked above, and skipping them here keeps a missing one from
    // being counted twice.
    for (const std::string_view key : CodeTextKeys)
        if (!texts.contains(key) && !expected.contains(key))
            missing.push_back(key);
    if (missing.size() == 1)
        return fmt::format("it has no text '{0}' for {1}", Excerpt(missing[0]), name);
    if (missing.size() > 1)
        return fmt::format("it has no text '{0}' for {1}, nor {2} other{3}", Excerpt(missing[0]), name,
                           missing.size() - 1, missing.size() > 2 ? "s" : "");
    for (const auto& [key, text] : texts) {
        if (const std::optional<std::string> fault = TextFormatFault(text))
            return fmt::format("the text '{0}' can not be filled in: {1}", Excerpt(key), *fault);
        // The code gives as many values as the shipped text takes.
        if (const auto shipped = expected.find(key); shipped != expected.end()) {
            // A text with {0} and {2} takes 3 values; against a shipped one that takes 2 it fails,
            // and the message names {2}. Fewer places than shipped are accepted.
            if (const int places = TextPlaceCount(text); places > TextPlaceCount(shipped->second))
                return fmt::format("the text '{0}' has a place {{{1}}}, beyond those of the shipped one", Excerpt(key),
                                   places - 1);
        }
    }
    return std::nullopt;
}

bool JsonLocallizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString) {
    Texts texts;
    try {
        texts = ReadTexts(dictionaryString, localizationManager.Language());
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", Excerpt(error.what(), LongExcerptBytes));
        return false;
    }
    // Nothing is added unless the whole string was read, but a refused key ends the loop and
    // leaves the texts added before it in place.
    for (auto& [key, text] : texts) {
        if (!localizationManager.AddRawString(key, std::move(text))) {
            Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", Excerpt(key));
            return false;
        }
    }
    return true;
}

} // namespace Orbek
