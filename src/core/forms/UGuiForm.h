#pragma once

#include "core/forms/UIBehavior.h"
#include "engine/scene/Routine.h"
#include "framework/forms/UIFormLogic.h"

namespace Orbek {

class Canvas;
class CanvasGroup;

/// A form with a canvas of its own, which covers its group and is sorted by the form's depth.
/// Overrides of the hooks call the base's first. Its listeners and tweens take `WhileOpen()`.
class UGuiForm : public UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.0f;

    /// Fades the form out, taking no input meanwhile, and closes it. Does nothing when it is not open.
    void Close(bool ignoreFade = false);

    /// The form's widgets by name.
    UIBehavior& Widgets() const { return UIBehavior::Of(GetNode()); }
    /// The sorting order that the template gave the canvas.
    int OriginalDepth() const { return originalDepth; }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// Runs a routine until the form closes, starts to close, or resumes.
    void StartRoutine(Routine routine);

private:
    void FadeIn();
    Routine FadeOutAndClose();

    Canvas* m_CachedCanvas = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    int originalDepth = 0;
    LifetimeSource routines;
};

} // namespace Orbek
