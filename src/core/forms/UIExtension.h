#pragma once

#include "core/forms/EnumUIForm.h"
#include "engine/scene/Routine.h"

#include <any>
#include <optional>
#include <string_view>

namespace Orbek {

class CanvasGroup;
class UGuiForm;

/// Opens, finds and closes the forms of `GameEntry::UI()` by their row in the form table.
namespace UIExtension {

/// The serial id of the form, which opens in a later step of the tick, never inside this call. None for an unknown id,
/// and for a form that allows one instance and is open or loading already.
std::optional<int> OpenUIForm(EnumUIForm uiFormId, std::any userData = {});
inline std::optional<int> OpenUIForm(int uiFormId, std::any userData = {}) {
    return OpenUIForm(static_cast<EnumUIForm>(uiFormId), std::move(userData));
}

/// Null unless the form is open; in any group when no name is given.
UGuiForm* GetUIForm(EnumUIForm uiFormId, std::string_view uiGroupName = {});

template <class Form>
Form* GetUIForm(EnumUIForm uiFormId) {
    return dynamic_cast<Form*>(GetUIForm(uiFormId));
}

void CloseUIForm(UGuiForm& uiForm);

/// On scaled time; without a duration it is done at once. It must not outlive the group.
Routine FadeToAlpha(CanvasGroup& canvasGroup, float alpha, float duration);

} // namespace UIExtension
} // namespace Orbek
