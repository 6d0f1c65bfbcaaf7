#include "framework/forms/UIGroup.h"

#include <utility>

namespace Orbek {

void UIGroup::BringToFront(UIFormLogic& form) {
    Remove(form);
    forms.push_back(&form);
}

void UIGroup::Remove(UIFormLogic& form) {
    std::erase(forms, &form);
    form.depthInGroup = 0;
}

void UIGroup::Refresh() {
    const std::vector<UIFormLogic*> before = forms;
    bool paused = false;
    // A hook that closes a form refreshes the group itself, and then this pass is out of date.
    for (std::size_t place = before.size(); place > 0 && forms == before; --place) {
        UIFormLogic& form = *before[place - 1];
        Refresh(form, static_cast<int>(place), place < before.size(), paused);
        paused = paused || form.pausesCovered;
    }
}

void UIGroup::Refresh(UIFormLogic& form, int depthInGroup, bool covered, bool paused) const {
    if (std::exchange(form.depthInGroup, depthInGroup) != depthInGroup) {
        form.OnDepthChanged(depth, depthInGroup);
    }
    if (form.open && std::exchange(form.covered, covered) != covered) {
        covered ? form.OnCover() : form.OnReveal();
    }
    if (form.open && std::exchange(form.paused, paused) != paused) {
        form.GetNode().SetActive(!paused);
        paused ? form.OnPause() : form.OnResume();
    }
}

} // namespace Orbek
