/*
 * Declares the manager's state and the records it works with. `ItemInfo` follows an item that has
 * been created, while `ShowItemInfo` carries a request from `ShowItem` to `InternalShowItem`,
 * through a load if one is needed. Loads under way, cancelled loads, live items and hidden items
 * waiting for recycling each have a container of their own.
 */
#pragma once

#include "core/modules/IItemManager.h"
#include "core/modules/ItemGroup.h"
#include "framework/FrameworkModule.h"

#include <cstdint>
#include <set>

namespace Orbek {

// An item normally passes through these in order, starting at `WillInit`. `IsHiding` reads them to
// keep a hide already under way from starting again.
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

/// The item module, which is used through its interface.
class ItemManager final : public FrameworkModule, public IItemManager {
public:
    void SetObjectPoolManager(ObjectPoolManager& objectPoolManager) override {
        m_ObjectPoolManager = &objectPoolManager;
    }
    void SetResourceManager(ResourceManager& resourceManager) override { m_ResourceManager = &resourceManager; }
    void SetItemHelper(IItemHelper& itemHelper) override { m_ItemHelper = &itemHelper; }

    // Returns the concrete class, which lets the manager reach the private parts that befriend it.
    ItemGroup* GetItemGroup(std::string_view name) const override;
    std::vector<IItemGroup*> GetAllItemGroups() const override;
    bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority, IItemGroupHelper& itemGroupHelper) override;

    IItem* GetItem(int itemId) const override;
    std::vector<int> GetAllLoadingItemIds() const override;
    bool IsLoadingItem(int itemId) const override { return m_ItemsBeingLoaded.Contains(itemId); }

    void ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, int priority,
                  std::any userData) override;
    void HideItem(int itemId, const std::any& userData) override;
    void HideAllLoadedItems(const std::any& userData) override;
    void HideAllLoadingItems() override;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct ItemInfo {
        // Not owned: it is what `CreateItem` returned, and it must outlive this record.
        IItem& Item;
        ItemStatus Status = ItemStatus::WillInit;

        static std::shared_ptr<ItemInfo> Create(IItem& item) { return std::make_shared<ItemInfo>(ItemInfo{item}); }
        bool IsHiding() const { return Status == ItemStatus::WillHide || Status == ItemStatus::Hidden; }
    };

    // `ReportLoadProgress` unpacks these fields by position, so a change to their order or number
    // has to be made there too.
    struct ShowItemInfo {
        int SerialId = 0;
        int ItemId = 0;
        std::string ItemAssetName;
        Orbek::ItemGroup& ItemGroup;
        std::any UserData;
    };

    std::vector<IItem*> Shown() const override;
    void Load(const ShowItemInfo& request, float duration);
    void ReportLoadProgress(const ShowItemInfo& request) const;
    void OnLoadFailure(const ShowItemInfo& request, const std::string& errorMessage);
    void InternalShowItem(const ShowItemInfo& request, Node& instance, bool isNewInstance, float duration);
    void ReportFailure(const ShowItemInfo& request, const std::string& errorMessage) const;
    void InternalHideItem(int itemId, const std::any& userData);
    void Recycle(ItemInfo& info);

    /// Shared, because an item's own code may hide it while the module is still working on it.
    OrderedMap<int, std::shared_ptr<ItemInfo>> m_ItemInfos;
    // Held by pointer, so a group stays at its address when the vector grows; requests under way
    // hold references to groups.
    std::vector<std::unique_ptr<ItemGroup>> m_ItemGroups;
    /// From item id to the serial id of its load.
    OrderedMap<int, int> m_ItemsBeingLoaded;
    /// Serial ids.
    std::set<int> m_ItemsToReleaseOnLoad;
    // Hidden items whose instances have not gone back to their pools yet.
    std::deque<std::shared_ptr<ItemInfo>> m_RecycleQueue;
    ObjectPoolManager* m_ObjectPoolManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    IItemHelper* m_ItemHelper = nullptr;
    // Counts loads only; an instance taken from the pool uses no number.
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

} // namespace Orbek
