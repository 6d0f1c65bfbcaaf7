#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

class Label;

/// Asks for the terms to be accepted, on the first run only. The preload shows it and takes it away.
class UIAgreementForm : public Component, public PressListener {
public:
    void RefreshLocalization();

    void OnYesButtonClick();
    void OnCancelButtonClick();
    void OnTermsService();
    void OnPrivacyPolicy();

    /// Follows the link of the description that is under the point.
    void OnClick(Vec2 screenPoint) override;

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override { RefreshLocalization(); }

private:
    Label* title = nullptr;
    Label* des = nullptr;
    Label* TermsServiceText = nullptr;
    Label* PrivacyPolicyText = nullptr;
    Label* AcceptText = nullptr;
};

} // namespace Orbek
