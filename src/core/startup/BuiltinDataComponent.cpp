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

using Texts = JsonLocallizationHelper::Texts;

Texts ReadTexts(AssetSource& files, LanguageId language) {
    return JsonLocallizationHelper::ReadTexts(files.ReadBytes(JsonLocallizationHelper::Limits.maxBytes), language);
}

/// What a dictionary of an update must have at least. None when the shipped one can not be read, which is said if it
/// is needed.
Texts ShippedTexts(const std::string& assetPath, LanguageId language) {
    try {
        AssetSource shipped(assetPath, true);
        return ReadTexts(shipped, language);
    } catch (const std::exception&) {
        return {};
    }
}

/// The texts of `language` in the dictionary at `assetPath`, from an update's file where it has one that serves, or
/// else from the shipped one. Nothing when neither can be read.
std::optional<Texts> ReadDictionaryTexts(const std::string& assetPath, LanguageId language) {
    try {
        return Assets::MadeOrShipped<Texts>(assetPath, [&](AssetSource& files) {
            Texts texts = ReadTexts(files, language);
            if (!files.HandedOutUpdate()) {
                // The bake refuses such a dictionary, but the loading screen and the terms need what words it has.
                if (const auto fault = JsonLocallizationHelper::TextsFault(texts, language))
                    Log::Error("The shipped dictionary '{0}' is damaged: {1}.", assetPath, *fault);
                return texts;
            }
            if (const auto fault =
                    JsonLocallizationHelper::TextsFault(texts, language, ShippedTexts(assetPath, language)))
                throw std::runtime_error(*fault);
            return texts;
        });
    } catch (const std::exception& error) {
        Log::Error("Can not read the dictionary '{0}': {1}.", assetPath, error.what());
        return std::nullopt;
    }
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
    dictionaries.clear();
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

void BuiltinDataComponent::ReadDictionary() {
    LocalizationManager& localization = GameEntry::Localization();
    const std::string assetPath = AssetUtility::GetDictionaryAsset(defaultDictionaryName, false);
    auto [read, isNew] = dictionaries.try_emplace(assetPath);
    if (isNew)
        read->second = ReadDictionaryTexts(assetPath, localization.Language());
    // Where neither can be read, the texts of the files before an update stay.
    if (read->second)
        localization.SetRawStrings(*read->second);
}

} // namespace Orbek
