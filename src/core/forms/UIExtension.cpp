/*
 * Turns form ids into table rows, and rows into calls on the UI manager. It also holds the fade
 * routine that forms run on their canvas group.
 */
#include "core/forms/UIExtension.h"

#include "core/assets/AssetPriority.h"
#include "core/forms/UGuiForm.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataUI.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/forms/UIManager.h"

namespace Orbek::UIExtension {
namespace {

const Data::UIData* RowOf(EnumUIForm uiFormId) {
    return GameEntry::Data().GetData<Data::DataUI>().GetUIData(static_cast<int>(uiFormId));
}

} // namespace

std::optional<int> OpenUIForm(EnumUIForm uiFormId, std::any userData) {
    const Data::UIData* row = RowOf(uiFormId);
    if (!row) {
        Log::Warning("Can not load UI form '{0}' from data table.", static_cast<int>(uiFormId));
        return std::nullopt;
    }
    UIManager& ui = GameEntry::UI();
    // Loading counts as well, since two quick requests would otherwise both pass before the first
    // form is open.
    if (!row->AllowMultiInstance && (ui.HasUIForm(row->AssetPath) || ui.IsLoadingUIForm(row->AssetPath)))
        return std::nullopt;
    return ui.OpenUIForm(row->AssetPath, row->UIGroupData.Name, row->PauseCoveredUIForm, std::move(userData),
                         AssetPriority::UIForm);
}

UGuiForm* GetUIForm(EnumUIForm uiFormId, std::string_view uiGroupName) {
    const Data::UIData* row = RowOf(uiFormId);
    // The cast also gives null for an open form that is not a UGuiForm.
    return row ? dynamic_cast<UGuiForm*>(GameEntry::UI().GetUIForm(row->AssetPath, uiGroupName)) : nullptr;
}

void CloseUIForm(UGuiForm& uiForm) {
    GameEntry::UI().CloseUIForm(uiForm);
}

Routine FadeToAlpha(CanvasGroup& canvasGroup, float alpha, float duration) {
    const float start = canvasGroup.Alpha();
    // A duration of 0 skips the loop, and with it the division and the wait. From 0 to 1 over 0.5
    // s with 0.25 s ticks, the alpha is 0.5 and then 1. While Time::Delta is 0, the fade stands
    // still.
    for (float time = 0.0f; time < duration;) {
        time += Time::Delta();
        canvasGroup.SetAlpha(Lerp(start, alpha, Clamp01(time / duration)));
        co_await NextTick();
    }
    canvasGroup.SetAlpha(alpha);
}

} // namespace Orbek::UIExtension
