#pragma once

#include "engine/scene/Node.h"

#include <any>
#include <typeinfo>

namespace Orbek {

class Item;

/// Base of what an item does. Overrides call these versions too.
class ItemLogic : public Component {
public:
    Orbek::Item& Item() const { return *m_Item; }
    const std::string& Name() const { return GetNode().Name(); }
    void SetName(std::string_view name) { GetNode().SetName(name); }
    Node& CachedTransform() const { return GetNode(); }

    /// From `OnShow` to `OnHide`.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Visible; }
    /// Only warns while the item is not available.
    void SetVisible(bool visible);

protected:
    friend class Orbek::Item;

    /// Once, however often the instance is reused with this kind of logic.
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    using Component::OnUpdate;
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible) { GetNode().SetActive(visible); }

private:
    bool m_Available = false;
    bool m_Visible = false;
    Orbek::Item* m_Item = nullptr;
    std::string m_OriginalLayer;
    Handle<Node> m_OriginalTransform;
};

/// The class of logic to put on an item; a default one stands for none.
struct ItemLogicType {
    template <class Logic>
    static constexpr ItemLogicType Of() {
        return {&typeid(Logic), [](Node& node) -> ItemLogic* { return &node.GetOrAddComponent<Logic>(); }};
    }

    const std::type_info* type = nullptr;
    /// Takes the logic that the template brings, or else adds one.
    ItemLogic* (*putOn)(Node&) = nullptr;
};

} // namespace Orbek
