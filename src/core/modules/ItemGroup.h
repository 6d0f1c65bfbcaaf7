#pragma once

#include "core/modules/IItem.h"
#include "framework/pools/ObjectPool.h"

#include <list>

namespace Orbek {

/// Throws when the name is empty.
void RequireItemAssetName(std::string_view itemAssetName);

/// Items that share a pool of instances, in the order they were shown.
class ItemGroup {
public:
    ItemGroup(std::string name, IItemGroupHelper& helper, ObjectPool& instancePool);
    ItemGroup(const ItemGroup&) = delete;
    ItemGroup& operator=(const ItemGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    IItemGroupHelper& Helper() const { return m_ItemGroupHelper; }

    /// The pool's own settings, to read and to write.
    float& InstanceAutoReleaseInterval() { return m_InstancePool.Params().autoReleaseInterval; }
    int& InstanceCapacity() { return m_InstancePool.Params().capacity; }
    float& InstanceExpireTime() { return m_InstancePool.Params().expireTime; }
    int& InstancePriority() { return m_InstancePool.Params().priority; }

    bool HasItem(int itemId) const { return GetItem(itemId) != nullptr; }
    bool HasItem(std::string_view itemAssetName) const { return GetItem(itemAssetName) != nullptr; }
    IItem* GetItem(int itemId) const;
    IItem* GetItem(std::string_view itemAssetName) const;
    std::vector<IItem*> GetItems(std::string_view itemAssetName) const;
    std::vector<IItem*> GetAllItems() const { return {m_Items.begin(), m_Items.end()}; }

    void SetItemInstanceLocked(Node& itemInstance, bool locked) { m_InstancePool.SetLocked(itemInstance, locked); }
    void SetItemInstancePriority(Node& itemInstance, int priority) {
        m_InstancePool.SetPriority(itemInstance, priority);
    }

private:
    friend class ItemManager;

    void RemoveItem(IItem& item);
    void Update(float elapseSeconds, float realElapseSeconds);

    std::string m_Name;
    IItemGroupHelper& m_ItemGroupHelper;
    ObjectPool& m_InstancePool;
    std::list<IItem*> m_Items;
    /// The next item of the update in progress, so that an item may hide itself or its successor.
    std::list<IItem*>::iterator m_CachedNode = m_Items.end();
};

} // namespace Orbek
