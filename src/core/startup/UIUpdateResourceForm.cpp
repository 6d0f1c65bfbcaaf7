/*
 * Drives the loading screen, which shows either the progress or one of three failure panels:
 * general, update or save. Each way of showing a failure hides the progress panel first, and
 * nothing here brings it back.
 */
#include "core/startup/UIUpdateResourceForm.h"

#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/resources/ResourceManager.h"

#include <ranges>

namespace Orbek {

// Looks only at the direct children of the root and starts from the last, so when there are
// several forms the last one is taken. Returns null when there is none.
UIUpdateResourceForm* UIUpdateResourceForm::Find() {
    for (const auto& node : Scene::Root().Children() | std::views::reverse)
        if (auto* form = node->GetComponent<UIUpdateResourceForm>())
            return form;
    return nullptr;
}

void UIUpdateResourceForm::Configure(const Properties& properties) {
    m_ProgressSlider = properties.FindComponent<Slider>("progressSlider");
    progressPanel = properties.FindNode("progressPanel");
    failurePanel = properties.FindNode("failurePanel");
    updateFailurePanel = properties.FindNode("updateFailurePanel");
    saveFailurePanel = properties.FindNode("saveFailurePanel");
    saveFailureText = properties.FindComponent<Label>("saveFailureText");
}

// Polls the failure count of the resources, so a failed load shows the panel without a call from
// the procedure that is running.
void UIUpdateResourceForm::OnUpdate() {
    if (GameEntry::Resource().FailureCount() > 0)
        ShowFailure();
}

void UIUpdateResourceForm::SetProgress(float progress) {
    m_ProgressSlider->SetValue(progress);
}

void UIUpdateResourceForm::ShowFailure() {
    progressPanel->SetActive(false);
    failurePanel->SetActive(true);
}

// Puts the file and the reason into the localized text, so that the player learns which save could
// not be opened.
void UIUpdateResourceForm::ShowSaveFailure(const std::string& file, const std::string& reason) {
    progressPanel->SetActive(false);
    saveFailurePanel->SetActive(true);
    SetLocalText(saveFailureText, TextId::UIUpdateResourceForm_save_failure_text, file, reason);
}

// Static, because its callers need not hold a form. The start is reported to the resources even
// when no form is found.
void UIUpdateResourceForm::ShowUpdateFailure() {
    // The shipped files would stop here too, so a player who gives up now has not been kept out by the release.
    GameEntry::Resource().StartCameThrough();
    if (UIUpdateResourceForm* form = Find()) {
        form->progressPanel->SetActive(false);
        form->updateFailurePanel->SetActive(true);
    }
}

} // namespace Orbek
