#pragma once

#include "core/modules/ItemGroup.h"
#include "core/modules/ItemModuleEvents.h"
#include "engine/base/Signal.h"
#include "framework/FrameworkModule.h"

#include <cstdint>
#include <set>

namespace Orbek {

class ResourceManager;

enum class ItemStatus : std::uint8_t {
    Unknown,
    WillInit,
    Inited,
    WillShow,
    Showed,
    WillHide,
    Hidden,
    WillRecycle,
    Recycled,
};

/// Shows, updates, hides and reuses items: a lighter kind of entity, which cannot be attached and shows within the call
/// when its group has an idle instance. Misuse throws a `FrameworkException`.
class ItemManager final : public FrameworkModule {
public:
    Signal<const ItemModule::ShowItemSuccessEventArgs&> ShowItemSuccess;
    /// While nobody listens, a failure is thrown.
    Signal<const ItemModule::ShowItemFailureEventArgs&> ShowItemFailure;
    Signal<const ItemModule::ShowItemUpdateEventArgs&> ShowItemUpdate;
    Signal<const ItemModule::ShowItemDependencyAssetEventArgs&> ShowItemDependencyAsset;
    Signal<const ItemModule::HideItemCompleteEventArgs&> HideItemComplete;

    int ItemCount() const { return static_cast<int>(m_ItemInfos.size()); }
    int ItemGroupCount() const { return static_cast<int>(m_ItemGroups.size()); }

    void SetObjectPoolManager(ObjectPoolManager& objectPoolManager) { m_ObjectPoolManager = &objectPoolManager; }
    void SetResourceManager(ResourceManager& resourceManager) { m_ResourceManager = &resourceManager; }
    void SetItemHelper(IItemHelper& itemHelper) { m_ItemHelper = &itemHelper; }

    bool HasItemGroup(std::string_view name) const { return GetItemGroup(name) != nullptr; }
    ItemGroup* GetItemGroup(std::string_view name) const;
    std::vector<ItemGroup*> GetAllItemGroups() const;
    /// False when the group exists already.
    bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority, IItemGroupHelper& itemGroupHelper);

    bool HasItem(int itemId) const { return m_ItemInfos.Contains(itemId); }
    bool HasItem(std::string_view itemAssetName) const { return GetItem(itemAssetName) != nullptr; }
    IItem* GetItem(int itemId) const;
    IItem* GetItem(std::string_view itemAssetName) const;
    std::vector<IItem*> GetItems(std::string_view itemAssetName) const;
    std::vector<IItem*> GetAllLoadedItems() const;
    std::vector<int> GetAllLoadingItemIds() const;
    bool IsLoadingItem(int itemId) const { return m_ItemsBeingLoaded.Contains(itemId); }
    bool IsValidItem(const IItem* item) const { return item && HasItem(item->Id()); }

    void ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, int priority = 0,
                  std::any userData = {});

    /// The id is free again at once; the instance returns to its pool in the next update. An item that is still
    /// loading never shows.
    void HideItem(int itemId, const std::any& userData = {});
    void HideItem(const IItem& item, const std::any& userData = {}) { HideItem(item.Id(), userData); }
    void HideAllLoadedItems(const std::any& userData = {});
    void HideAllLoadingItems();

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct ItemInfo {
        IItem& Item;
        ItemStatus Status = ItemStatus::WillInit;
    };

    struct ShowItemInfo {
        int SerialId = 0;
        int ItemId = 0;
        std::string ItemAssetName;
        Orbek::ItemGroup& ItemGroup;
        std::any UserData;
    };

    void Load(const ShowItemInfo& request, float duration);
    void ReportLoadProgress(const ShowItemInfo& request) const;
    void OnLoadFailure(const ShowItemInfo& request, const std::string& errorMessage);
    void InternalShowItem(const ShowItemInfo& request, Node& instance, bool isNewInstance, float duration);
    void ReportFailure(const ShowItemInfo& request, const std::string& errorMessage) const;
    void InternalHideItem(int itemId, const std::any& userData);
    void Recycle(ItemInfo& info);

    /// Shared, because an item's own code may hide it while the module is still working on it.
    OrderedMap<int, std::shared_ptr<ItemInfo>> m_ItemInfos;
    std::vector<std::unique_ptr<ItemGroup>> m_ItemGroups;
    /// From item id to the serial id of its load.
    OrderedMap<int, int> m_ItemsBeingLoaded;
    /// Serial ids.
    std::set<int> m_ItemsToReleaseOnLoad;
    std::deque<std::shared_ptr<ItemInfo>> m_RecycleQueue;
    ObjectPoolManager* m_ObjectPoolManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    IItemHelper* m_ItemHelper = nullptr;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

} // namespace Orbek
