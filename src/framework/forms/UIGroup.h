#pragma once

#include "framework/forms/UIFormLogic.h"

namespace Orbek {

/// A stack of open forms that are drawn at one depth, the newest in front.
class UIGroup {
public:
    UIGroup(Node& groupRoot, int groupDepth) : root(groupRoot), depth(groupDepth) {}

    Node& Root() const { return root; }

    /// From back to front.
    const std::vector<UIFormLogic*>& Forms() const { return forms; }

    /// Adds the form when it is not in the group yet.
    void BringToFront(UIFormLogic& form);
    void Remove(UIFormLogic& form);

    /// Tells each form its depth, and whether it has become covered or paused or has ceased to be.
    void Refresh();

private:
    void Refresh(UIFormLogic& form, int depthInGroup, bool covered, bool paused) const;

    Node& root;
    int depth;
    std::vector<UIFormLogic*> forms;
};

} // namespace Orbek
