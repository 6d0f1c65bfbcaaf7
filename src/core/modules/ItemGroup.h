/*
 * Ties a named list of shown items to the object pool that their instances come from.
 * `ItemManager` fills the list and drives the updates. Lookups by name or id search that list,
 * while locks, priorities and settings go to the pool.
 */
#pragma once

#include "core/modules/IItemGroup.h"
#include "framework/pools/ObjectPool.h"

#include <list>

namespace Orbek {

class ItemGroup final : public IItemGroup {
public:
    ItemGroup(std::string name, IItemGroupHelper& helper, ObjectPool& instancePool);
    ItemGroup(const ItemGroup&) = delete;
    ItemGroup& operator=(const ItemGroup&) = delete;

    const std::string& Name() const override { return m_Name; }
    IItemGroupHelper& Helper() const override { return m_ItemGroupHelper; }

    // These four return references into the pool's own parameters, so assigning to one changes the
    // pool directly.
    float& InstanceAutoReleaseInterval() override { return m_InstancePool.Params().autoReleaseInterval; }
    int& InstanceCapacity() override { return m_InstancePool.Params().capacity; }
    float& InstanceExpireTime() override { return m_InstancePool.Params().expireTime; }
    int& InstancePriority() override { return m_InstancePool.Params().priority; }

    using ShownItems::GetItem;
    IItem* GetItem(int itemId) const override;

    void SetItemInstanceLocked(Node& instance, bool locked) override { m_InstancePool.SetLocked(instance, locked); }
    void SetItemInstancePriority(Node& instance, int priority) override {
        m_InstancePool.SetPriority(instance, priority);
    }

private:
    // Lets the manager add items, run updates and spawn from the pool, which the public interface
    // does not offer.
    friend class ItemManager;

    std::vector<IItem*> Shown() const override { return {m_Items.begin(), m_Items.end()}; }
    void RemoveItem(IItem& item);
    void Update(float elapseSeconds, float realElapseSeconds);

    std::string m_Name;
    IItemGroupHelper& m_ItemGroupHelper;
    // Not owned, so the pool has to outlive the group.
    ObjectPool& m_InstancePool;
    // Must stay declared before `m_CachedNode`, whose initializer calls `end()` on it.
    std::list<IItem*> m_Items;
    /// The next item of the update in progress, so that an item may hide itself or its successor.
    std::list<IItem*>::iterator m_CachedNode = m_Items.end();
};

} // namespace Orbek
