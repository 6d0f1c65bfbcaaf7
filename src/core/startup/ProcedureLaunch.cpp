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

LanguageId LanguageOfCulture(std::string_view cultureName) {
    return cultureName == "zh-CN" ? LanguageId::ChineseSimplified : LanguageId::English;
}

void InitLanguageSettings() {
    SettingStore& settings = GameEntry::Setting();
    auto language = static_cast<LanguageId>(settings.GetInt(SettingKey::Language));
    if (std::ranges::count(AllLanguages, language) == 0) {
        language = LanguageOfCulture(Device::CultureName());
        settings.SetInt(SettingKey::Language, static_cast<int>(language));
        settings.Save();
    }
    GameEntry::Localization().SetLanguage(language);
    Log::Info("Init language settings complete, current language is '{0}'.", LanguageName(language));
}

void InitCurrentVariant() {
    if (GameEntry::Base().EditorResourceMode()) {
        return;
    }
    const char* variant = GameEntry::Localization().Language() == LanguageId::ChineseSimplified ? "zh-cn" : "en-us";
    GameEntry::Resource().SetCurrentVariant(variant);
    Log::Info("Init current variant complete.current variant :{0}.", variant);
}

} // namespace

void ProcedureLaunch::OnEnter(ProcedureOwner&) {
    BuiltinDataComponent& builtinData = GameEntry::BuiltinData();
    builtinData.InitBuildInfo();
    if (const ObjectTemplate* loadingScreen = builtinData.UpdateResourceFormTemplate()) {
        loadingScreen->Instantiate();
    }
    InitLanguageSettings();
    InitCurrentVariant();
    builtinData.InitDefaultDictionary();
    TDTracking::Instance().SetPlayerDefaultSuperProperties();
    TDTracking::Instance().GameStart(Clock::Now());
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& owner, float, float) {
    owner.ChangeState<ProcedureSplash>();
}

} // namespace Orbek
