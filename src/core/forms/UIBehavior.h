#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace Orbek {

class Button;
class Image;
class Label;
class SkeletonGraphic;
class Slider;
class Toggle;
class UIRect;

/// Finds the widgets of a form or a cell by name. It knows the nodes that were there when it was created, active or
/// not; of two with one name, the first in hierarchy order.
class UIBehavior : public Component {
public:
    /// The one on `node`, added when the template has none.
    static UIBehavior& Of(Node& node) { return node.GetOrAddComponent<UIBehavior>(); }

    /// These are null when no node has the name, or that node lacks the component.
    Node* FindTransForm(std::string_view name) const;
    UIRect* FindRectTransForm(std::string_view name) const;
    Label* FindTextLabel(std::string_view name) const;
    Button* FindButton(std::string_view name) const;
    Image* FindImage(std::string_view name) const;
    Toggle* FindToggle(std::string_view name) const;
    Slider* FindSlider(std::string_view name) const;
    SkeletonGraphic* FindSkeletonUI(std::string_view name) const;

    /// `T` is a component or `Node`.
    template <class T>
    T* Find(std::string_view name) const {
        Node* node = FindTransForm(name);
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return node ? node->GetComponent<T>() : nullptr;
    }

    /// For a widget that the template must have: throws, naming it, when it has not.
    template <class T>
    T& Get(std::string_view name) const {
        T* widget = Find<T>(name);
        if (!widget)
            ThrowMissing(name);
        return *widget;
    }

    /// `Get` into a field: `widgets.Bind(closeButton, "close_btn")`.
    template <class T>
    void Bind(T*& field, std::string_view name) const {
        field = &Get<T>(name);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override { dicObject.clear(); }

private:
    [[noreturn]] void ThrowMissing(std::string_view name) const;

    std::map<std::string, Handle<Node>, std::less<>> dicObject;
};

} // namespace Orbek
