/*
 * Takes items through loading, showing, hiding and recycling. `ShowItem` either shows an idle
 * instance from the group's pool at once or starts a load that ends in `Load` or `OnLoadFailure`;
 * pooled and loaded instances meet in `InternalShowItem`. A hidden item leaves `m_ItemInfos` and
 * waits in `m_RecycleQueue` until `Update` returns its instance to the pool. The object pool
 * manager must be set before a group is added, and the resource manager and item helper before an
 * item is shown.
 */
#include "core/modules/ItemManager.h"

#include "core/modules/ItemInstanceObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Time.h"
#include "framework/FrameworkException.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {
namespace {

void Require(bool holds, std::string_view message) {
    if (!holds) {
        throw FrameworkException("{0}", message);
    }
}

// Throws for an item without a group; the reference cast throws too if the group is not an
// `ItemGroup`.
ItemGroup& GroupOf(const IItem& item) {
    Require(item.ItemGroup(), "Item group is invalid.");
    return dynamic_cast<ItemGroup&>(*item.ItemGroup());
}

} // namespace

ItemGroup* ItemManager::GetItemGroup(std::string_view name) const {
    Require(!name.empty(), "Item group name is invalid.");
    const auto found = std::ranges::find(m_ItemGroups, name, &ItemGroup::Name);
    return found == m_ItemGroups.end() ? nullptr : found->get();
}

std::vector<IItemGroup*> ItemManager::GetAllItemGroups() const {
    std::vector<IItemGroup*> groups;
    std::ranges::transform(m_ItemGroups, std::back_inserter(groups), &std::unique_ptr<ItemGroup>::get);
    return groups;
}

bool ItemManager::AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                               float instanceExpireTime, int instancePriority, IItemGroupHelper& itemGroupHelper) {
    // A known name leaves the existing group and its pool settings as they are.
    if (HasItemGroup(name)) {
        return false;
    }
    Require(m_ObjectPoolManager, "You must set object pool manager first.");
    ObjectPool& pool = m_ObjectPoolManager->CreatePool(
        {instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority},
        fmt::format("Item Instance Pool ({0})", name));
    m_ItemGroups.push_back(std::make_unique<ItemGroup>(name, itemGroupHelper, pool));
    return true;
}

IItem* ItemManager::GetItem(int itemId) const {
    const auto* info = m_ItemInfos.Find(itemId);
    return info ? &(*info)->Item : nullptr;
}

std::vector<IItem*> ItemManager::Shown() const {
    std::vector<IItem*> items;
    for (const auto& [itemId, info] : m_ItemInfos) {
        items.push_back(&info->Item);
    }
    return items;
}

std::vector<int> ItemManager::GetAllLoadingItemIds() const {
    std::vector<int> itemIds;
    for (const auto& [itemId, serialId] : m_ItemsBeingLoaded) {
        itemIds.push_back(itemId);
    }
    return itemIds;
}

void ItemManager::ShowItem(int itemId, const std::string& itemAssetName, std::string_view itemGroupName, int priority,
                           std::any userData) {
    Require(m_ResourceManager, "You must set resource manager first.");
    Require(m_ItemHelper, "You must set item helper first.");
    RequireItemAssetName(itemAssetName);
    ItemGroup* group = GetItemGroup(itemGroupName);
    if (HasItem(itemId)) {
        throw FrameworkException("Item id '{0}' is already exist.", itemId);
    }
    if (IsLoadingItem(itemId)) {
        throw FrameworkException("Item '{0}' is already being loaded.", itemId);
    }
    if (!group) {
        throw FrameworkException("Item group '{0}' is not exist.", itemGroupName);
    }

    ShowItemInfo request{0, itemId, itemAssetName, *group, std::move(userData)};
    if (Node* idle = group->m_InstancePool.Spawn(itemAssetName)) {
        return InternalShowItem(request, *idle, false, 0.0f);
    }
    // Each load gets its own number because an id can be reused while an old load still runs. Say
    // item 7 loads as serial 1, is hidden, and is shown again as serial 2: when load 1 ends it
    // finds its number in `m_ItemsToReleaseOnLoad` and is dropped, while load 2 shows the item.
    request.SerialId = ++m_Serial;
    m_ItemsBeingLoaded.Add(itemId, request.SerialId);
    const double asked = Time::UnscaledElapsed();
    // The callbacks capture the request by value, since the local one may be gone when they run.
    m_ResourceManager->Request([=, this] { Load(request, static_cast<float>(Time::UnscaledElapsed() - asked)); },
                               [=, this](const std::string& error) { OnLoadFailure(request, error); },
                               AssetReading::OfTemplate(itemAssetName, priority));
}

void ItemManager::Load(const ShowItemInfo& request, float duration) {
    const auto asset = Assets::Require<ObjectTemplate>(request.ItemAssetName);
    ReportLoadProgress(request);
    // Checked after the progress events, so a listener that hides the item there still stops it.
    // The entry in `m_ItemsBeingLoaded` is left alone: `HideItem` has removed it, and a newer
    // request may have put its own there.
    if (m_ItemsToReleaseOnLoad.erase(request.SerialId) > 0) {
        return m_ItemHelper->ReleaseItem(request.ItemAssetName, nullptr);
    }
    m_ItemsBeingLoaded.Remove(request.ItemId);
    Node& instance = m_ItemHelper->InstantiateItem(*asset);
    const auto object = ItemInstanceObject::Create(request.ItemAssetName, asset, instance, *m_ItemHelper);
    // The callback's copy of the object keeps a share in the asset for as long as the pool holds
    // the callback.
    request.ItemGroup.m_InstancePool.SetRelease(instance, [object] { object.Release(); });
    InternalShowItem(request, instance, true, duration);
}

void ItemManager::ReportLoadProgress(const ShowItemInfo& request) const {
    const auto& [serialId, itemId, assetName, group, userData] = request;
    if (ShowItemDependencyAsset.HasListeners()) {
        const std::set<std::string> dependencies = ResourceManager::DependenciesOf(assetName);
        const int totalCount = static_cast<int>(dependencies.size());
        // The load is over by now, so with 3 dependencies the listeners get 1 of 3, 2 of 3 and 3
        // of 3 in one go, in name order.
        for (int loadedCount = 0; const std::string& dependency : dependencies) {
            ShowItemDependencyAsset.Emit(
                {itemId, assetName, group.Name(), dependency, ++loadedCount, totalCount, userData});
        }
    }
    ShowItemUpdate.Emit({itemId, assetName, group.Name(), 1.0f, userData});
}

void ItemManager::OnLoadFailure(const ShowItemInfo& request, const std::string& errorMessage) {
    // A cancelled load fails without a report.
    if (m_ItemsToReleaseOnLoad.erase(request.SerialId) > 0) {
        return;
    }
    m_ItemsBeingLoaded.Remove(request.ItemId);
    const bool exists =
        Assets::IsInside(request.ItemAssetName) && std::filesystem::exists(Assets::Locate(request.ItemAssetName));
    ReportFailure(request, fmt::format("Load Item failure, asset name '{0}', status '{1}', error message '{2}'.",
                                       request.ItemAssetName, exists ? "Unusable" : "Missing", errorMessage));
}

void ItemManager::InternalShowItem(const ShowItemInfo& request, Node& instance, bool isNewInstance, float duration) {
    try {
        IItem* item = m_ItemHelper->CreateItem(instance, request.ItemGroup, request.UserData);
        Require(item, "Can not create item in helper.");
        // Held here because `OnShow` may hide the item, which drops the map's entry, and the
        // status is still written afterwards.
        const auto info = ItemInfo::Create(*item);
        // The manager finds the item from here on, even before `OnInit` runs, but its group lists
        // it only afterwards.
        m_ItemInfos.Add(request.ItemId, info);
        item->OnInit(request.ItemId, request.ItemAssetName, request.ItemGroup, isNewInstance, request.UserData);
        info->Status = ItemStatus::Inited;
        request.ItemGroup.m_Items.push_back(item);
        info->Status = ItemStatus::WillShow;
        item->OnShow(request.UserData);
        info->Status = ItemStatus::Showed;
        ShowItemSuccess.Emit({*item, duration, request.UserData});
    } catch (const std::exception& error) {
        ReportFailure(request, error.what());
    }
}

void ItemManager::ReportFailure(const ShowItemInfo& request, const std::string& errorMessage) const {
    // Without a listener the failure is thrown instead, with the same message.
    Require(ShowItemFailure.HasListeners(), errorMessage);
    ShowItemFailure.Emit(
        {request.ItemId, request.ItemAssetName, request.ItemGroup.Name(), errorMessage, request.UserData});
}

void ItemManager::HideItem(int itemId, const std::any& userData) {
    if (const int* serialId = m_ItemsBeingLoaded.Find(itemId)) {
        // The load itself goes on. The id is free for a new request at once, and no
        // `HideItemComplete` follows.
        m_ItemsToReleaseOnLoad.insert(*serialId);
        m_ItemsBeingLoaded.Remove(itemId);
    } else if (HasItem(itemId)) {
        InternalHideItem(itemId, userData);
    } else {
        throw FrameworkException("Can not find item '{0}'.", itemId);
    }
}

void ItemManager::InternalHideItem(int itemId, const std::any& userData) {
    // A copy of the shared pointer, since `Remove` below drops the one in the map.
    const std::shared_ptr<ItemInfo> info = m_ItemInfos.At(itemId);
    // An item that hides itself again from its `OnHide` would otherwise never finish.
    if (info->IsHiding()) {
        return;
    }
    IItem& item = info->Item;
    info->Status = ItemStatus::WillHide;
    item.OnHide(m_IsShutdown, userData);
    info->Status = ItemStatus::Hidden;

    ItemGroup& group = GroupOf(item);
    group.RemoveItem(item);
    Require(m_ItemInfos.Remove(itemId), "Item info is unmanaged.");
    // Comes after the removal, so a listener can show the same id again from here.
    HideItemComplete.Emit({itemId, item.ItemAssetName(), group, userData});
    // Recycling waits for `Update`, so the instance does not return to the pool while the item's
    // own code may still be running.
    m_RecycleQueue.push_back(info);
}

void ItemManager::HideAllLoadedItems(const std::any& userData) {
    // Called from an item's `OnHide`, this finds that item still in the map.
    const auto isShown = [](const auto& entry) { return !entry.second->IsHiding(); };
    // Searches from the start each round, because an `OnHide` may hide or show other items and so
    // change the map.
    for (auto next = m_ItemInfos.begin(); (next = std::ranges::find_if(m_ItemInfos, isShown)) != m_ItemInfos.end();) {
        InternalHideItem(next->first, userData);
    }
}

void ItemManager::HideAllLoadingItems() {
    // Walks a copy of the ids, because `HideItem` removes them from the map.
    for (const int itemId : GetAllLoadingItemIds()) {
        HideItem(itemId, {});
    }
}

void ItemManager::Update(float elapseSeconds, float realElapseSeconds) {
    while (!m_RecycleQueue.empty()) {
        const std::shared_ptr<ItemInfo> info = std::move(m_RecycleQueue.front());
        m_RecycleQueue.pop_front();
        Recycle(*info);
    }
    // By index, because an item's update may add a group and make the vector grow.
    for (std::size_t i = 0; i < m_ItemGroups.size(); ++i) {
        m_ItemGroups[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void ItemManager::Recycle(ItemInfo& info) {
    ItemGroup& group = GroupOf(info.Item);
    info.Status = ItemStatus::WillRecycle;
    info.Item.OnRecycle();
    info.Status = ItemStatus::Recycled;
    // Comes last, so the pool cannot hand the instance out before `OnRecycle` is done.
    group.m_InstancePool.Unspawn(info.Item.ItemAssetName(), info.Item.Handle());
}

void ItemManager::Shutdown() {
    m_IsShutdown = true;
    // Needs the groups to exist still, and the flag to be set, which tells `OnHide` of the
    // shutdown.
    HideAllLoadedItems({});
    m_ItemGroups.clear();
    m_ItemsBeingLoaded.Clear();
    m_ItemsToReleaseOnLoad.clear();
    // Items still waiting here are dropped without `OnRecycle` or a return to their pool.
    m_RecycleQueue.clear();
}

} // namespace Orbek
