#pragma once

#include "core/events/GameEnums.h"
#include "core/forms/UGuiFormEx.h"

#include <string>

namespace Orbek {

struct MainFormTogglesEventArgs;

/// Base of the pages of the main form, whose templates use `widgets/TabPage`. A page announces its title when it opens
/// and closes when another tab is chosen.
class TabPageForm : public UGuiFormEx {
protected:
    /// `titleKey` is a dictionary key.
    TabPageForm(MainFormToggleType pageTab, std::string titleKey) : tab(pageTab), title(std::move(titleKey)) {}

    void OnOpen(const std::any& userData) override;

    /// Asks the main form to show a title.
    void ShowTitle(std::string titleKey);

private:
    void OnMainFormToggleValueChanged(const MainFormTogglesEventArgs& event);

    MainFormToggleType tab;
    std::string title;
};

} // namespace Orbek
