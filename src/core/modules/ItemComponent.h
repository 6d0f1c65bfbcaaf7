/*
 * Forwards the game's queries and hides straight to one `IItemManager`, and casts the `IItem`
 * pointers that come back to `Item`. The component stores no items of its own, so an answer
 * reflects the manager's state at the time of the call. Showing an item also needs an
 * `ItemLogicType`, which the manager's own `ShowItem` has no parameter for. Returned pointers are
 * borrowed, and a pooled instance may later serve another item id.
 */
#pragma once

#include "core/modules/IItemManager.h"
#include "core/modules/Item.h"
#include "core/modules/ItemHelpers.h"

namespace Orbek {

class EventPool;

/// The item module as the game reaches it. It puts a logic on every item and turns the module's reports into the
/// queued events of ItemEvents.h.
///
/// Properties: `enableShowItemUpdateEvent`, `enableShowItemDependencyAssetEvent`, `instanceRoot` (node),
/// `itemHelperTypeName` or `customItemHelperTemplate`, `itemGroupHelperTypeName` or `customItemGroupHelperTemplate`,
/// and `itemGroups`, a list of objects with the fields of `GroupSettings`.
class ItemComponent : public Component {
public:
    static constexpr int DefaultPriority = 0;

    // The fields after the name stand in the order of the parameters of `AddItemGroup`.
    struct GroupSettings {
        std::string Name;
        float InstanceAutoReleaseInterval = 60;
        int InstanceCapacity = 16;
        float InstanceExpireTime = 60;
        int InstancePriority = 0;
    };

    ItemComponent();

    int ItemCount() const { return m_ItemManager.ItemCount(); }
    int ItemGroupCount() const { return m_ItemManager.ItemGroupCount(); }

    bool HasItemGroup(std::string_view name) const { return m_ItemManager.HasItemGroup(name); }
    IItemGroup* GetItemGroup(std::string_view name) const { return m_ItemManager.GetItemGroup(name); }
    std::vector<IItemGroup*> GetAllItemGroups() const { return m_ItemManager.GetAllItemGroups(); }
    void GetAllItemGroups(std::vector<IItemGroup*>& results) const { m_ItemManager.GetAllItemGroups(results); }
    /// False when the group exists already, or its helper cannot be made.
    bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority);

    bool HasItem(int itemId) const { return m_ItemManager.HasItem(itemId); }
    bool HasItem(std::string_view itemAssetName) const { return m_ItemManager.HasItem(itemAssetName); }
    // Null both for an unknown id and for an item whose class is not `Item`.
    Item* GetItem(int itemId) const { return AsItem(m_ItemManager.GetItem(itemId)); }
    Item* GetItem(std::string_view itemAssetName) const { return AsItem(m_ItemManager.GetItem(itemAssetName)); }
    std::vector<Item*> GetItems(std::string_view assetName) const { return AsItems(m_ItemManager.GetItems(assetName)); }
    // Replaces what `results` held; nothing is appended.
    void GetItems(std::string_view assetName, std::vector<Item*>& results) const { results = GetItems(assetName); }
    std::vector<Item*> GetAllLoadedItems() const { return AsItems(m_ItemManager.GetAllLoadedItems()); }
    void GetAllLoadedItems(std::vector<Item*>& results) const { results = GetAllLoadedItems(); }
    std::vector<int> GetAllLoadingItemIds() const { return m_ItemManager.GetAllLoadingItemIds(); }
    void GetAllLoadingItemIds(std::vector<int>& results) const { m_ItemManager.GetAllLoadingItemIds(results); }
    bool IsLoadingItem(int itemId) const { return m_ItemManager.IsLoadingItem(itemId); }
    bool IsValidItem(const Item* item) const { return m_ItemManager.IsValidItem(item); }

    void ShowItem(int itemId, ItemLogicType itemLogicType, const std::string& itemAssetName,
                  std::string_view itemGroupName, int priority = DefaultPriority, std::any userData = {});
    // Lets user data follow the group name directly. A number in that place is still taken as the
    // priority, because it converts to int more readily than to `std::any`: `ShowItem(7, type,
    // name, group, 5)` has priority 5 and no user data. A number meant as data has to be wrapped
    // in `std::any` first.
    void ShowItem(int itemId, ItemLogicType itemLogicType, const std::string& itemAssetName,
                  std::string_view itemGroupName, std::any userData) {
        ShowItem(itemId, itemLogicType, itemAssetName, itemGroupName, DefaultPriority, std::move(userData));
    }

    // Also takes the id of an item that is still loading, which cancels the show; an id that is
    // neither loading nor shown throws.
    void HideItem(int itemId, const std::any& userData = {}) { m_ItemManager.HideItem(itemId, userData); }
    void HideItem(const Item& item, const std::any& userData = {}) { m_ItemManager.HideItem(item, userData); }
    void HideAllLoadedItems(const std::any& userData = {}) { m_ItemManager.HideAllLoadedItems(userData); }
    void HideAllLoadingItems() { m_ItemManager.HideAllLoadingItems(); }

    /// Both only warn about an item that is null or has no group.
    void SetItemInstanceLocked(Item* item, bool locked);
    void SetInstancePriority(Item* item, int priority);

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnStart() override;

private:
    // A dynamic cast of a null pointer gives null, so a failed lookup passes through unchanged.
    static Item* AsItem(IItem* item) { return dynamic_cast<Item*>(item); }
    static std::vector<Item*> AsItems(const std::vector<IItem*>& items);

    // A reference, so it is bound in the constructor and stays with one manager for the
    // component's life.
    IItemManager& m_ItemManager;
    EventPool* m_EventComponent = nullptr;
    bool m_EnableShowItemUpdateEvent = false;
    bool m_EnableShowItemDependencyAssetEvent = false;
    Node* m_InstanceRoot = nullptr;
    std::string m_ItemHelperTypeName = "DefaultItemHelper";
    std::string m_CustomItemHelper;
    std::string m_ItemGroupHelperTypeName = "DefaultItemGroupHelper";
    std::string m_CustomItemGroupHelper;
    std::vector<GroupSettings> m_ItemGroups;
};

} // namespace Orbek
