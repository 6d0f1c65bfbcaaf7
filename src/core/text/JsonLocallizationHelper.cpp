#include "core/text/JsonLocallizationHelper.h"

#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Log.h"
#include "framework/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

struct LocalizationSerializableObject {
    std::string language;
    std::map<std::string, std::string> dic;
};

void from_json(const nlohmann::json& json, LocalizationSerializableObject& object) {
    json.at("language").get_to(object.language);
    json.at("dic").get_to(object.dic);
}

} // namespace

bool JsonLocallizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString) {
    std::vector<LocalizationSerializableObject> dictionaries;
    try {
        ParseJson(dictionaryString, Limits).get_to(dictionaries);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", DescribeJsonError(dictionaryString, error));
        return false;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", Excerpt(error.what(), LongExcerptBytes));
        return false;
    }
    for (const auto& [language, dic] : dictionaries) {
        if (language != LanguageName(localizationManager.Language()))
            continue;
        for (const auto& [key, text] : dic) {
            if (!localizationManager.AddRawString(key, text)) {
                Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", Excerpt(key));
                return false;
            }
        }
    }
    return true;
}

} // namespace Orbek
