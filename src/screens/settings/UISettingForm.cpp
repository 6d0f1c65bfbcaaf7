/*
 * Connects two sliding switches, the language arrows and two links to the player's profile and the
 * setting store. A switch click goes through Flip, which changes the profile, moves the knob, sets
 * the volumes, saves and reports. A language click steps the localization manager, after which
 * ApplyLanguage stores the choice and tells the other screens. OnInit binds the switch images that
 * OnOpen then draws.
 */
#include "screens/settings/UISettingForm.h"

#include "core/assets/LoadCaches.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/WebPages.h"
#include "data/profile/Player.h"
#include "data/tables/AssetRows.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Deployment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "framework/config/SettingStore.h"
#include "framework/localization/LocalizationManager.h"
#include "screens/common/Click.h"
#include "screens/main/UIBattlePrepareForm.h"
#include "screens/main/UIMainForm.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

constexpr float SlideSeconds = 0.2f;

} // namespace

void UISettingForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    dataPlayer = &Player();
    RateUSurl = Deployment::Text("storeUrl");
    Widgets().Bind(music.track, "ambinence_btn_bg");
    Widgets().Bind(music.knob, "ambinence_btn_img");
    Widgets().Bind(sounds.track, "sound_effect_btn_bg");
    Widgets().Bind(sounds.knob, "sound_effect_btn_img");
}

void UISettingForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // OnRateusBtnClick does not test the address itself; the disabled button is what keeps it from
    // opening an empty one.
    Widgets().Get<Button>("rate_us_btn").SetInteractable(!RateUSurl.empty());

    ConnectClick(Widgets().Get<Button>("ambinence_switich_btn"), WhileOpen(), [this] { OnAmbinenceSwitichClick(); });
    ConnectClick(Widgets().Get<Button>("sound_effect_switich_btn"), WhileOpen(), [this] { OnSoundEffectClick(); });
    ConnectClick(Widgets().Get<Button>("left_btn"), WhileOpen(), [this] {
        // The step comes first, because ApplyLanguage reads the new language back from the
        // localization manager.
        GameEntry::Localization().PreviousLanguage();
        ApplyLanguage();
    });
    ConnectClick(Widgets().Get<Button>("right_btn"), WhileOpen(), [this] {
        GameEntry::Localization().NextLanguage();
        ApplyLanguage();
    });
    ConnectClick(Widgets().Get<Button>("rate_us_btn"), WhileOpen(), [this] { OnRateusBtnClick(); });
    ConnectClick(Widgets().Get<Button>("privacy_btn"), WhileOpen(), OnPrivacyBtnClick);
    Widgets().Get<Button>("close_btn").clicked.Connect(WhileOpen(), [this] { OnCloseBtnClick(); });

    // The flag is still true from an earlier opening, so it is cleared before the switches are
    // drawn and set again for the clicks that follow.
    isAnimeActive = false;
    ChangeSwitchState(dataPlayer->userData.isOpenAmbinence, music);
    ChangeSwitchState(dataPlayer->userData.isOpenSoundEffect, sounds);
    isAnimeActive = true;
}

void UISettingForm::OnAmbinenceSwitichClick() {
    Flip(dataPlayer->userData.isOpenAmbinence, music, MusicSoundGroups, "AmbinenceSwitich");
}

void UISettingForm::OnSoundEffectClick() {
    Flip(dataPlayer->userData.isOpenSoundEffect, sounds, EffectSoundGroups, "SoundEffectSwitich");
}

void UISettingForm::OnRateusBtnClick() const {
    Browser::Open(RateUSurl);
}

void UISettingForm::OnPrivacyBtnClick() {
    WebPages::OpenPrivacyPolicy();
}

// isOn refers to the flag inside the profile, so the toggle itself changes what SaveData writes
// and has to come before it. If music was on, the flag becomes false, its sound groups go to
// volume 0 and "False" is reported.
void UISettingForm::Flip(bool& isOn, Switch& view, std::span<const std::string_view> soundGroups,
                         const char* settingName) {
    isOn = !isOn;
    ChangeSwitchState(isOn, view);
    for (const std::string_view group : soundGroups)
        SoundExtension::SetVolume(group, isOn ? 1.0f : 0.0f);
    dataPlayer->SaveData();
    TDTracking::Instance().ChangeSettingEvent(settingName, isOn ? "True" : "False");
}

void UISettingForm::ChangeSwitchState(bool isOn, Switch& view) {
    // May run after this method has returned, so it copies isOn; the switch it refers to is a
    // member of the form.
    const auto showSprites = [isOn, &view] {
        view.track->SetSprite(SpriteLoadManage::Sprite("Community", isOn ? "sz_huagui" : "ui_shengji_zong"));
        view.knob->SetSprite(SpriteLoadManage::Sprite("Community", isOn ? "sz_anniu_2" : "sz_anniu_1"));
    };
    Node& knob = view.knob->GetNode();
    // On rests at x 0 and off one knob width to the left: a knob 60 wide goes to -60.
    const float x = isOn ? 0.0f : -view.knob->GetRect().Width();
    // A second click during a slide would otherwise leave two tweens moving one knob, and the
    // older one could set its sprites last.
    view.slide.Kill();
    if (isAnimeActive) {
        // The sprites change when the slide has ended, not when it starts.
        view.slide = Tween::LocalMoveX(knob, x, SlideSeconds, Ease::InOutQuart).Then(showSprites).Play(WhileOpen());
    } else {
        // Only x is replaced; y stays as the layout placed it.
        knob.SetLocalPosition({x, knob.LocalPosition().y});
        showSprites();
    }
}

// Texts with a key in their template, like all of this form's, follow by themselves.
void UISettingForm::ApplyLanguage() {
    const LanguageId language = GameEntry::Localization().Language();
    // Stored as the enum's number, so reordering LanguageId would change the meaning of settings
    // already saved.
    GameEntry::Setting().SetInt(SettingKey::Language, static_cast<int>(language));
    GameEntry::Setting().Save();
    // Either form may be absent, in which case the lookup gives null and there is nothing to
    // refresh.
    if (auto* battleTab = UIExtension::GetUIForm<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm))
        battleTab->SetLanguage();
    if (auto* mainForm = UIExtension::GetUIForm<UIMainForm>(EnumUIForm::UIMainForm))
        mainForm->SetLanguage();
    GameEntry::Event().Fire<LanguageChangeEventArgs>(this);
    TDTracking::Instance().ChangeSettingEvent("ChangeLanguage", std::string(LanguageName(language)));
}

} // namespace Orbek
