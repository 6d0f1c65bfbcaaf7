#pragma once

#include "core/forms/UGuiFormEx.h"
#include "engine/tween/Tween.h"

#include <span>
#include <string_view>

namespace Orbek {

namespace Data {
class DataPlayer;
}

/// Music, sounds, the language and two links. Every change is saved at once.
class UISettingForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    struct Switch {
        Image* track = nullptr;
        Image* knob = nullptr;
        TweenHandle slide{};
    };

    void OnAmbinenceSwitichClick();
    void OnSoundEffectClick();
    void OnRateusBtnClick() const;
    static void OnPrivacyBtnClick();
    void OnCloseBtnClick() { Close(); }
    void Flip(bool& isOn, Switch& view, std::span<const std::string_view> soundGroups, const char* settingName);
    void ChangeSwitchState(bool isOn, Switch& view);
    void ApplyLanguage();

    Data::DataPlayer* dataPlayer = nullptr;
    /// The store page; empty when there is none.
    std::string RateUSurl;
    Switch music;
    Switch sounds;
    /// Whether the knobs slide; they jump while the form opens.
    bool isAnimeActive = false;
};

} // namespace Orbek
