#pragma once

#include "engine/scene/Node.h"

#include <any>

namespace Orbek {

/// A form: the behaviour on the root of a form's template. One object is opened many times:
/// `OnInit` -> (`OnOpen` -> `OnDepthChanged` -> `OnUpdate`... -> `OnClose` -> `OnRecycle`) any number of times.
/// The manager shows and hides the node itself, so no hook here has a base to call.
class UIFormLogic : public Component {
public:
    /// Of the current opening, or of the last one while closed.
    int SerialId() const { return serialId; }
    const std::string& AssetName() const { return assetName; }
    const std::string& GroupName() const { return groupName; }
    /// 1 for the form at the back of its group.
    int DepthInUIGroup() const { return depthInGroup; }

    /// From the start of `OnOpen` to the start of `OnClose`.
    bool IsOpen() const { return open; }
    /// Ends when the form closes. Unlike the node's `WhileActive` it lasts through a pause.
    Lifetime WhileOpen() const { return open ? opening.Get() : Lifetime(); }

protected:
    /// Once per object, with the user data of its first opening.
    virtual void OnInit(const std::any& /*userData*/) {}
    /// The node is active by now. Copy what is needed of `userData`.
    virtual void OnOpen(const std::any& /*userData*/) {}
    /// Each tick while open and not paused. Prefer it to the component's own update, which it hides.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The node is deactivated afterwards.
    virtual void OnClose(bool /*isShutdown*/) {}
    /// In a later update than the closing, before the object can be opened again.
    virtual void OnRecycle() {}

    /// A form in front, in the same group, pauses those it covers: the node is inactive until `OnResume`.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// It is no longer, or again, the front form of its group.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus() {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIGroup;
    friend class UIManager;

    int serialId = 0;
    std::string assetName;
    std::string groupName;
    int depthInGroup = 0;
    bool pausesCovered = false;
    bool open = false;
    bool paused = false;
    bool covered = false;
    LifetimeSource opening;
};

} // namespace Orbek
