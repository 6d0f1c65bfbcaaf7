/*
 * Keeps the list of a group's items and updates them in turn, with `m_CachedNode` shared between
 * `Update` and `RemoveItem` so that a removal during an update does not break the loop.
 */
#include "core/modules/ItemGroup.h"

#include "framework/FrameworkException.h"

namespace Orbek {

ItemGroup::ItemGroup(std::string name, IItemGroupHelper& helper, ObjectPool& instancePool)
    : m_Name(std::move(name)), m_ItemGroupHelper(helper), m_InstancePool(instancePool) {}

IItem* ItemGroup::GetItem(int itemId) const {
    const auto found = std::ranges::find(m_Items, itemId, &IItem::Id);
    return found == m_Items.end() ? nullptr : *found;
}

void ItemGroup::RemoveItem(IItem& item) {
    const auto found = std::ranges::find(m_Items, &item);
    if (found == m_Items.end()) {
        throw FrameworkException("Item group '{0}' not exists specified Item '[{1}]{2}'.", m_Name, item.Id(),
                                 item.ItemAssetName());
    }
    // With items A, B and C and A updating, the cursor is at B; if A hides B, it moves to C before
    // B's node is erased.
    if (m_CachedNode == found) {
        ++m_CachedNode;
    }
    m_Items.erase(found);
}

void ItemGroup::Update(float elapseSeconds, float realElapseSeconds) {
    for (m_CachedNode = m_Items.begin(); m_CachedNode != m_Items.end();) {
        // Steps on first, as the update may erase the item's own node.
        IItem* current = *m_CachedNode++;
        current->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

} // namespace Orbek
