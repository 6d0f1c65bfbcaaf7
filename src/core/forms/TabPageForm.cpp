/*
 * Ties a page to its tab: opening it starts the subscription and then fires the title event, and a
 * toggle event for a different tab closes it.
 */
#include "core/forms/TabPageForm.h"

#include "core/events/ScreenEvents.h"
#include "core/startup/GameEntry.h"

namespace Orbek {

void TabPageForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Subscribe(&TabPageForm::OnMainFormToggleValueChanged);
    ShowTitle(title);
}

void TabPageForm::ShowTitle(std::string titleKey) {
    GameEntry::Event().Fire<MainFormTitleChangeEventArgs>(this, tab, std::move(titleKey));
}

void TabPageForm::OnMainFormToggleValueChanged(const MainFormTogglesEventArgs& event) {
    if (event.ToggleType != tab)
        Close();
}

} // namespace Orbek
