#include "core/startup/BuiltinDataComponent.h"

#include "core/assets/AssetUtility.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "framework/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

namespace Orbek {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildInfo, GameVersion, InternalGameVersion, CheckVersionUrl,
                                                WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl)

namespace {

/// Empty when the asset is missing.
std::string ReadText(const std::string& assetPath) {
    return Files::Read(Assets::Locate(assetPath)).value_or("");
}

std::shared_ptr<ObjectTemplate> ReadTemplate(const Properties& properties, std::string_view key) {
    std::string assetPath;
    return properties.Read(key, assetPath) ? Assets::Load<ObjectTemplate>(assetPath) : nullptr;
}

} // namespace

void BuiltinDataComponent::Configure(const Properties& properties) {
    properties.Read("buildInfo", buildInfoName);
    properties.Read("defaultDictionary", defaultDictionaryName);
    m_UpdateResourceFormTemplate = ReadTemplate(properties, "updateResourceFormTemplate");
    m_AgreementFormTemplate = ReadTemplate(properties, "agreementFormTemplate");
}

void BuiltinDataComponent::InitBuildInfo() {
    const std::string text = ReadText(AssetUtility::GetConfigAsset(buildInfoName, false));
    if (text.empty()) {
        Log::Info("Build info can not be found or empty.");
        return;
    }
    try {
        m_BuildInfo = nlohmann::json::parse(text).get<Orbek::BuildInfo>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Parse build info failure.");
    }
}

void BuiltinDataComponent::InitDefaultDictionary() {
    ReadDictionary();
    GameEntry::Localization().LanguageChanged.Connect(WhileAlive(), [this] { ReadDictionary(); });
}

void BuiltinDataComponent::ReadDictionary() const {
    const std::string text = ReadText(AssetUtility::GetDictionaryAsset(defaultDictionaryName, false));
    if (text.empty()) {
        Log::Info("Default dictionary can not be found or empty.");
    } else if (!GameEntry::Localization().ParseData(text)) {
        Log::Warning("Parse default dictionary failure.");
    }
}

} // namespace Orbek
