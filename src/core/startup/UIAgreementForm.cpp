/*
 * Connects the buttons and links of the terms form to their actions. Configure finds the labels
 * and buttons by their property names, and the texts are filled in when the form starts. Accepting
 * only stores a setting, which the preload polls before it removes the form; declining quits the
 * game.
 */
#include "core/startup/UIAgreementForm.h"

#include "core/startup/GameEntry.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/WebPages.h"
#include "core/text/LocalizationText.h"
#include "engine/Engine.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/config/SettingStore.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {

void UIAgreementForm::Configure(const Properties& properties) {
    title = properties.FindComponent<Label>("title");
    des = properties.FindComponent<Label>("des");
    TermsServiceText = properties.FindComponent<Label>("termsServiceText");
    PrivacyPolicyText = properties.FindComponent<Label>("privacyPolicyText");
    AcceptText = properties.FindComponent<Label>("acceptText");

    // A button that the properties do not name is skipped. The connection is bound to the life of
    // the form, because the handler uses this and must not run after the form is gone.
    const auto bind = [&](std::string_view key, void (UIAgreementForm::*handler)()) {
        if (auto* button = properties.FindComponent<Button>(key))
            button->clicked.Connect(WhileAlive(), [this, handler] { (this->*handler)(); });
    };
    bind("yesButton", &UIAgreementForm::OnYesButtonClick);
    bind("cancelButton", &UIAgreementForm::OnCancelButtonClick);
    bind("termsServiceButton", &UIAgreementForm::OnTermsService);
    bind("privacyPolicyButton", &UIAgreementForm::OnPrivacyPolicy);
}

// Sets all five texts anew from the dictionaries, so it can be called again whenever the language
// changes.
void UIAgreementForm::RefreshLocalization() {
    SetLocalText(title, TextId::UIAgreementForm_titleBg_title);
    SetLocalText(des, TextId::UIAgreementForm_popup_bg_des);
    SetLocalText(TermsServiceText, TextId::UIAgreementForm_TermsService_Text);
    SetLocalText(PrivacyPolicyText, TextId::UIAgreementForm_PrivacyPolicy_Text);
    SetLocalText(AcceptText, TextId::UIAgreementForm_Accept_Text);
}

// Does not close the form. ProcedurePreload sees the setting on a later update, and destroys the
// form there.
void UIAgreementForm::OnYesButtonClick() {
    TDTracking::Instance().PlayerRegistEvent(Clock::Now());
    GameEntry::Setting().SetBool(SettingKey::Agreement, true);
}

void UIAgreementForm::OnCancelButtonClick() {
    Engine::Quit();
}

void UIAgreementForm::OnTermsService() {
    WebPages::OpenTermsOfUse();
}

void UIAgreementForm::OnPrivacyPolicy() {
    WebPages::OpenPrivacyPolicy();
}

void UIAgreementForm::OnClick(Vec2 screenPoint) {
    // The two pages' addresses depend on the deployment, so the dictionaries link to them by name.
    const std::optional<std::string> link = des->LinkAtScreenPoint(screenPoint);
    // An empty optional equals neither name and fails the last test too, so a click beside the
    // links does nothing. A link with any other text is taken as an address and opened as it is.
    if (link == "terms")
        OnTermsService();
    else if (link == "privacy")
        OnPrivacyPolicy();
    else if (link)
        Browser::Open(*link);
}

} // namespace Orbek
