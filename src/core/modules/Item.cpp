/*
 * Passes the item module's calls on to an optional logic component on the same node, and switches
 * the node itself on and off when there is none. `OnInit` records the instance's parent and
 * transform and settles the logic. `OnRecycle` restores them and disables the logic, which the
 * next `OnInit` reuses if the same type is wanted.
 */
#include "core/modules/Item.h"

#include "engine/platform/Log.h"

#include <utility>

namespace Orbek {
namespace {

// Adds up the local angles to the root: 10 under 30 under 5 gives 45.
float WorldAngleOf(const Node* node) {
    return node ? node->LocalAngle() + WorldAngleOf(node->Parent()) : 0.0f;
}

} // namespace

template <class Body>
void Item::Guarded(std::string_view hook, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error("Item '[{0}]{1}' {2} with exception '{3}'.", m_Id, m_ItemAssetName, hook, error.what());
    }
}

void Item::OnInit(int itemId, const std::string& itemAssetName, IItemGroup& itemGroup, bool isNewInstance,
                  const std::any& userData) {
    m_Id = itemId;
    m_ItemAssetName = itemAssetName;
    // An instance is bound to its first group, and a reused one must come back from that same
    // group.
    if (isNewInstance) {
        m_ItemGroup = &itemGroup;
    } else if (m_ItemGroup != &itemGroup) {
        Log::Error("Item group is inconsistent for non-new-instance item.");
        return;
    }
    const Node& node = GetNode();
    initRoot = node.Parent();
    initPosition = node.LocalPosition();
    initRotation = WorldAngleOf(&node);
    initScale = node.LocalScale();
    // The cast sits inside the guard, so user data of another type is logged instead of thrown.
    Guarded("OnInit", [&] { InitLogic(std::any_cast<const ShowItemInfo&>(userData)); });
}

void Item::InitLogic(const ShowItemInfo& info) {
    const ItemLogicType& wanted = info.ItemLogicType;
    // The types must match exactly. A reused logic is only enabled again; its own `OnInit` ran
    // when it was first added and does not run a second time.
    if (m_ItemLogic && wanted.type && typeid(*m_ItemLogic) == *wanted.type) {
        m_ItemLogic->SetEnabled(true);
        return;
    }
    if (m_ItemLogic) {
        // The pointer is cleared first, so it cannot dangle when no new logic follows.
        GetNode().RemoveComponent(*std::exchange(m_ItemLogic, nullptr));
    }
    if (!wanted.type) {
        return;
    }
    m_ItemLogic = wanted.putOn(GetNode());
    if (!m_ItemLogic) {
        Log::Error("Item '{0}' can not add item logic.", m_ItemAssetName);
        return;
    }
    m_ItemLogic->OnInit(info.UserData);
}

void Item::OnRecycle() {
    Node& node = GetNode();
    node.SetParent(initRoot.Get());
    node.SetLocalPosition(initPosition);
    // The parent must be restored before this, because the saved angle is a world one: 90 under a
    // parent at 30 gives a local 60.
    node.SetLocalAngle(initRotation - WorldAngleOf(node.Parent()));
    node.SetLocalScale(initScale);
    if (m_ItemLogic) {
        Guarded("OnRecycle", [&] { m_ItemLogic->OnRecycle(); });
        m_ItemLogic->SetEnabled(false);
        m_Id = 0;
    }
}

void Item::OnShow(const std::any& userData) {
    if (m_ItemLogic) {
        Guarded("OnShow", [&] { m_ItemLogic->OnShow(std::any_cast<const ShowItemInfo&>(userData).UserData); });
    } else {
        GetNode().SetActive(true);
    }
}

void Item::OnHide(bool isShutdown, const std::any& userData) {
    if (m_ItemLogic) {
        // Hide data goes through as it came, whereas show data is unwrapped from its
        // `ShowItemInfo`.
        Guarded("OnHide", [&] { m_ItemLogic->OnHide(isShutdown, userData); });
    } else {
        GetNode().SetActive(false);
    }
}

void Item::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (m_ItemLogic) {
        Guarded("OnUpdate", [&] { m_ItemLogic->OnUpdate(elapseSeconds, realElapseSeconds); });
    }
}

} // namespace Orbek
