/*
 * Prepares on entry what the later procedures build on, from the build info and the loading screen
 * to the language, the resource variant and the dictionary, and leaves at the next update. The
 * language comes before the variant and the dictionary, because both are chosen by it.
 */
#include "core/startup/ProcedureLaunch.h"

#include "core/startup/BuiltinDataComponent.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureSplash.h"
#include "core/startup/StartupKeys.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/Framework.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

// Every language but the two Chinese ones shares the "en-us" variant.
const char* VariantOf(LanguageId language) {
    switch (language) {
    case LanguageId::ChineseSimplified:
        return "zh-cn";
    case LanguageId::ChineseTraditional:
        return "zh-tw";
    default:
        return "en-us";
    }
}

} // namespace

void ProcedureLaunch::InitLanguageSettings() const {
    SettingStore& settings = GameEntry::Setting();
    auto language = static_cast<LanguageId>(settings.GetInt(SettingKey::Language));
    // The saved number may stand for no language. The system culture then decides: "zh-CN" gives
    // simplified Chinese, "fr-FR" is not in the list and gives English. The choice is saved, so a
    // later change of the system culture does not alter it.
    if (std::ranges::count(AllLanguages, language) == 0) {
        language = cultureNameList.ValueOr(Device::CultureName(), LanguageId::English);
        settings.SetInt(SettingKey::Language, static_cast<int>(language));
        settings.Save();
    }
    GameEntry::Localization().SetLanguage(language);
    Log::Info("Init language settings complete, current language is '{0}'.", LanguageName(language));
}

void ProcedureLaunch::InitCurrentVariant() {
    if (GameEntry::Base().EditorResourceMode())
        return;
    const char* variant = VariantOf(GameEntry::Localization().Language());
    GameEntry::Resource().SetCurrentVariant(variant);
    Log::Info("Init current variant complete.current variant :{0}.", variant);
}

void ProcedureLaunch::OnEnter(ProcedureOwner&) {
    BuiltinDataComponent& builtinData = GameEntry::BuiltinData();
    builtinData.InitBuildInfo();
    if (const ObjectTemplate* loadingScreen = builtinData.UpdateResourceFormTemplate())
        loadingScreen->Instantiate();
    InitLanguageSettings();
    InitCurrentVariant();
    // Connects to the change of language only now, so the SetLanguage above does not cause an
    // extra read.
    builtinData.InitDefaultDictionary();
    TDTracking::Instance().SetPlayerDefaultSuperProperties();
    TDTracking::Instance().GameStart(Clock::Now());
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& owner, float, float) {
    owner.ChangeState<ProcedureSplash>();
}

} // namespace Orbek
