#include "core/startup/BuiltinDataComponent.h"

#include "core/assets/AssetUtility.h"
#include "core/startup/GameEntry.h"
#include "core/text/JsonLocallizationHelper.h"
#include "core/util/GameJsonHelper.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/updates/ResourceUpdater.h"

namespace Orbek {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildInfo, GameVersion, InternalGameVersion, CheckVersionUrl,
                                                WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl)

namespace {

/// Empty when the file is missing. Of a longer file than `limits` allow, enough for the parser to refuse it.
std::string ReadText(const std::filesystem::path& file, const JsonLimits& limits) {
    return Files::ReadUpTo(file, limits.maxBytes).value_or("");
}

/// Says whether the dictionary gave the texts.
bool ParseDictionary(const std::filesystem::path& file) {
    const std::string text = ReadText(file, JsonLocallizationHelper::Limits);
    if (text.empty()) {
        Log::Info("Default dictionary can not be found or empty.");
        return false;
    }
    if (!GameEntry::Localization().ParseData(text)) {
        Log::Warning("Parse default dictionary failure.");
        return false;
    }
    return true;
}

} // namespace

void BuiltinDataComponent::Configure(const Properties& properties) {
    properties.Read("buildInfo", buildInfoName);
    properties.Read("defaultDictionary", defaultDictionaryName);
    // Nothing stands in for either form: without the terms a first start would wait for good, and say nothing.
    updateResourceFormAsset = properties.Require<std::string>("updateResourceFormTemplate");
    agreementFormAsset = properties.Require<std::string>("agreementFormTemplate");
    m_UpdateResourceFormTemplate = Assets::Require<ObjectTemplate>(updateResourceFormAsset);
    m_AgreementFormTemplate = Assets::Require<ObjectTemplate>(agreementFormAsset);
}

void BuiltinDataComponent::LoadTemplates() {
    m_UpdateResourceFormTemplate = Assets::Load<ObjectTemplate>(updateResourceFormAsset);
    m_AgreementFormTemplate = Assets::Load<ObjectTemplate>(agreementFormAsset);
}

void BuiltinDataComponent::OnCreate() {
    if (GameEntry::Resource().Mode() == ResourceMode::Updatable)
        GameEntry::Resource().Updater().FilesReplaced.Connect(WhileAlive(), [this] { OnFilesReplaced(); });
}

void BuiltinDataComponent::OnFilesReplaced() {
    LoadTemplates();
    GameEntry::Localization().RemoveAllRawStrings();
    ReadDictionary();
}

void BuiltinDataComponent::InitBuildInfo() {
    const std::string text =
        ReadText(Assets::Locate(AssetUtility::GetConfigAsset(buildInfoName, false)), Orbek::BuildInfo::Limits);
    if (text.empty()) {
        Log::Info("Build info can not be found or empty.");
        return;
    }
    m_BuildInfo = GameJsonHelper::ToObject<Orbek::BuildInfo>(text, Orbek::BuildInfo::Limits);
    if (!m_BuildInfo)
        Log::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
    ReadDictionary();
    GameEntry::Localization().LanguageChanged.Connect(WhileAlive(), [this] { ReadDictionary(); });
}

void BuiltinDataComponent::ReadDictionary() const {
    const std::string assetPath = AssetUtility::GetDictionaryAsset(defaultDictionaryName, false);
    const std::filesystem::path file = Assets::Locate(assetPath);
    const std::filesystem::path shipped = Assets::Get().Root() / assetPath;
    // A release's dictionary that can not be read gives way to the shipped one, so that the loading screen and the
    // terms can still be read.
    if (!ParseDictionary(file) && file != shipped)
        ParseDictionary(shipped);
}

} // namespace Orbek
