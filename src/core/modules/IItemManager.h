#pragma once

#include "core/modules/IItemGroup.h"
#include "core/modules/ItemModuleEvents.h"
#include "engine/base/Signal.h"

namespace Orbek {

class ObjectPoolManager;
class ResourceManager;

/// Shows, updates, hides and reuses items: a lighter kind of entity, which cannot be attached and shows within the call
/// when its group has an idle instance. Misuse throws a `FrameworkException`.
class IItemManager : public ShownItems {
public:
    Signal<const ItemModule::ShowItemSuccessEventArgs&> ShowItemSuccess;
    /// While nobody listens, a failure is thrown.
    Signal<const ItemModule::ShowItemFailureEventArgs&> ShowItemFailure;
    Signal<const ItemModule::ShowItemUpdateEventArgs&> ShowItemUpdate;
    Signal<const ItemModule::ShowItemDependencyAssetEventArgs&> ShowItemDependencyAsset;
    Signal<const ItemModule::HideItemCompleteEventArgs&> HideItemComplete;

    virtual void SetObjectPoolManager(ObjectPoolManager& objectPoolManager) = 0;
    virtual void SetResourceManager(ResourceManager& resourceManager) = 0;
    virtual void SetItemHelper(IItemHelper& itemHelper) = 0;

    int ItemGroupCount() const { return static_cast<int>(GetAllItemGroups().size()); }
    bool HasItemGroup(std::string_view name) const { return GetItemGroup(name) != nullptr; }
    virtual IItemGroup* GetItemGroup(std::string_view name) const = 0;
    virtual std::vector<IItemGroup*> GetAllItemGroups() const = 0;
    void GetAllItemGroups(std::vector<IItemGroup*>& results) const { results = GetAllItemGroups(); }
    /// False when the group exists already.
    virtual bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                              float instanceExpireTime, int instancePriority, IItemGroupHelper& itemGroupHelper) = 0;

    std::vector<IItem*> GetAllLoadedItems() const { return Shown(); }
    void GetAllLoadedItems(std::vector<IItem*>& results) const { results = Shown(); }
    virtual std::vector<int> GetAllLoadingItemIds() const = 0;
    void GetAllLoadingItemIds(std::vector<int>& results) const { results = GetAllLoadingItemIds(); }
    virtual bool IsLoadingItem(int itemId) const = 0;
    bool IsValidItem(const IItem* item) const { return item && HasItem(item->Id()); }

    virtual void ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, int priority,
                          std::any userData) = 0;
    void ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, int priority = 0) {
        ShowItem(itemId, itemAssetName, itemGroupName, priority, {});
    }
    void ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, std::any userData) {
        ShowItem(itemId, itemAssetName, itemGroupName, 0, std::move(userData));
    }

    /// The id is free again at once; the instance returns to its pool in the next update. An item that is still
    /// loading never shows.
    virtual void HideItem(int itemId, const std::any& userData) = 0;
    void HideItem(int itemId) { HideItem(itemId, {}); }
    void HideItem(const IItem& item, const std::any& userData = {}) { HideItem(item.Id(), userData); }
    virtual void HideAllLoadedItems(const std::any& userData) = 0;
    void HideAllLoadedItems() { HideAllLoadedItems({}); }
    virtual void HideAllLoadingItems() = 0;
};

} // namespace Orbek
