/*
 * Switches an item's node on and off as it is shown and hidden, and puts its layer and parent back
 * on hiding.
 */
#include "core/modules/ItemLogic.h"

#include "core/modules/Item.h"
#include "engine/platform/Log.h"

namespace Orbek {

void ItemLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Log::Warning("Item '{0}' is not available.", Name());
    } else if (m_Visible != visible) {
        m_Visible = visible;
        InternalSetVisible(visible);
    }
}

void ItemLogic::OnInit(const std::any&) {
    m_Item = GetNode().GetComponent<Orbek::Item>();
    m_OriginalLayer = GetNode().Layer();
    // With the default helper this is the group's node, because `CreateItem` has already moved the
    // instance there.
    m_OriginalTransform = GetNode().Parent();
}

void ItemLogic::OnShow(const std::any&) {
    m_Available = true;
    SetVisible(true);
}

void ItemLogic::OnHide(bool, const std::any&) {
    GetNode().ForEachInTree([this](Node& node) { node.SetLayer(m_OriginalLayer); });
    // Has to come before `m_Available` is cleared, or `SetVisible` would only warn.
    SetVisible(false);
    m_Available = false;
    GetNode().SetParent(m_OriginalTransform.Get());
}

} // namespace Orbek
