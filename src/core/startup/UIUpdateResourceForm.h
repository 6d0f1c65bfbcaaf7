#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Orbek {

class Slider;
class Label;

/// The loading screen. It is up from the launch until the main form has opened.
class UIUpdateResourceForm : public Component {
public:
    /// The copy in the scene that was made last; null when there is none.
    static UIUpdateResourceForm* Find();

    /// From 0 to 1.
    void SetProgress(float progress);
    /// Tells the player, in place of the progress, that the game cannot start. A failed load does so by itself.
    void ShowFailure();
    /// The same on the topmost copy, if there is one, with advice for an update that did not arrive.
    static void ShowUpdateFailure();
    /// Says that the save cannot be opened, which file it is and why.
    void ShowSaveFailure(const std::string& file, const std::string& reason);

protected:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;

private:
    Slider* m_ProgressSlider = nullptr;
    Node* progressPanel = nullptr;
    Node* failurePanel = nullptr;
    Node* updateFailurePanel = nullptr;
    Node* saveFailurePanel = nullptr;
    Label* saveFailureText = nullptr;
};

} // namespace Orbek
