/*
 * Connects the item module to the scene: it reads the settings, builds the helpers that the module
 * needs, and republishes the module's signals through the event component. Each show request is
 * wrapped in a `ShowItemInfo`, which crosses the module as user data and is unpacked both by
 * `Item` and by the handlers here. Signals are connected in `OnCreate`; `OnStart` then supplies
 * the managers and the item helper before it adds the configured groups.
 */
#include "core/modules/ItemComponent.h"

#include "core/events/ItemEvents.h"
#include "core/modules/ItemManager.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/Framework.h"

#include <nlohmann/json.hpp>

namespace Orbek {

// The JSON keys are these member names as spelled, and an absent key takes the value from a
// default `GroupSettings`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemComponent::GroupSettings, Name, InstanceAutoReleaseInterval,
                                                InstanceCapacity, InstanceExpireTime, InstancePriority)

namespace {

/// On a new node: a copy of the template if there is one, else one with the named component. Null when that does not
/// give a `Helper`.
template <class Helper>
Helper* CreateHelper(std::string_view typeName, const std::string& templateAsset, const std::string& name,
                     Node* parent) {
    Node* node = nullptr;
    // A template takes precedence over the type name. If it is named but cannot be loaded, the
    // result is null, with no fall back to the type.
    if (!templateAsset.empty()) {
        const auto custom = Assets::Load<ObjectTemplate>(templateAsset);
        node = custom ? &custom->Instantiate(parent) : nullptr;
    } else if (auto component = TypeRegistry::Create<Component>(typeName)) {
        node = &Node::Create(name, parent);
        node->AddComponent(std::move(component));
    }
    // Both routes end in this check, since a template may lack the component and a registered type
    // may not be a `Helper`.
    Helper* helper = node ? node->GetComponent<Helper>() : nullptr;
    if (helper) {
        // A copied template brings its own name and scale, so both are set here for either route.
        node->SetName(name);
        node->SetLocalScale(1.0f);
    } else if (node) {
        // Without this, the rejected node would stay behind under the parent.
        node->Destroy();
    }
    return helper;
}

IItemGroup* GroupOrWarn(const Item* item) {
    if (!item) {
        Log::Warning("Item is invalid.");
        return nullptr;
    }
    // Either failure has been logged by the time null is returned, so callers need only test the
    // result.
    if (!item->ItemGroup()) {
        Log::Warning("Item group is invalid.");
    }
    return item->ItemGroup();
}

const ShowItemInfo& InfoOf(const auto& moduleEvent) {
    // Throws `std::bad_any_cast` if the request did not carry a `ShowItemInfo`. The reference
    // points into the event and must not be kept beyond the handler.
    return std::any_cast<const ShowItemInfo&>(moduleEvent.UserData);
}

} // namespace

// The module is bound to a reference here, so the base entry must be available before this
// component is constructed.
ItemComponent::ItemComponent() : m_ItemManager(GameEntry::Base().GetModule<ItemManager>()) {}

void ItemComponent::Configure(const Properties& properties) {
    properties.Read("enableShowItemUpdateEvent", m_EnableShowItemUpdateEvent);
    properties.Read("enableShowItemDependencyAssetEvent", m_EnableShowItemDependencyAssetEvent);
    m_InstanceRoot = properties.FindNode("instanceRoot");
    properties.Read("itemHelperTypeName", m_ItemHelperTypeName);
    properties.Read("customItemHelperTemplate", m_CustomItemHelper);
    properties.Read("itemGroupHelperTypeName", m_ItemGroupHelperTypeName);
    properties.Read("customItemGroupHelperTemplate", m_CustomItemGroupHelper);
    if (const nlohmann::json* groups = properties.Raw("itemGroups")) {
        // This only stores the settings; the groups need helper nodes and are made in `OnStart`.
        groups->get_to(m_ItemGroups);
    }
}

void ItemComponent::OnCreate() {
    // Fetched before any handler is connected, because all of them fire through it.
    m_EventComponent = &GameEntry::Event();
    m_ItemManager.ShowItemSuccess.Connect(WhileAlive(), [this](const auto& e) {
        // The binding follows the member order of `ShowItemInfo`, so reordering its members would
        // break these handlers.
        const auto& [logicType, userData] = InfoOf(e);
        m_EventComponent->Fire<ShowItemSuccessEventArgs>(this, logicType, AsItem(&e.Item), e.Duration, userData);
    });
    // Listening here also changes how failures surface: the module throws them while nobody is
    // connected, but with this handler they become a warning and an event.
    m_ItemManager.ShowItemFailure.Connect(WhileAlive(), [this](const auto& e) {
        Log::Warning("Show item failure, item id '{0}', asset name '{1}', item group name '{2}', error message '{3}'.",
                     e.ItemId, e.ItemAssetName, e.ItemGroupName, e.ErrorMessage);
        const auto& [logicType, userData] = InfoOf(e);
        m_EventComponent->Fire<ShowItemFailureEventArgs>(this, e.ItemId, logicType, e.ItemAssetName, e.ItemGroupName,
                                                         e.ErrorMessage, userData);
    });
    // The flag is consulted only now, so changing it later neither connects nor disconnects the
    // handler.
    if (m_EnableShowItemUpdateEvent) {
        m_ItemManager.ShowItemUpdate.Connect(WhileAlive(), [this](const auto& e) {
            const auto& [logicType, userData] = InfoOf(e);
            m_EventComponent->Fire<ShowItemUpdateEventArgs>(this, e.ItemId, logicType, e.ItemAssetName, e.ItemGroupName,
                                                            e.Progress, userData);
        });
    }
    if (m_EnableShowItemDependencyAssetEvent) {
        m_ItemManager.ShowItemDependencyAsset.Connect(WhileAlive(), [this](const auto& e) {
            const auto& [logicType, userData] = InfoOf(e);
            m_EventComponent->Fire<ShowItemDependencyAssetEventArgs>(this, e.ItemId, logicType, e.ItemAssetName,
                                                                     e.ItemGroupName, e.DependencyAssetName,
                                                                     e.LoadedCount, e.TotalCount, userData);
        });
    }
    // There is no `InfoOf` here: this user data belongs to the hide call, not to the request that
    // showed the item.
    m_ItemManager.HideItemComplete.Connect(WhileAlive(), [this](const auto& e) {
        m_EventComponent->Fire<HideItemCompleteEventArgs>(this, e.ItemId, e.ItemAssetName, &e.ItemGroup, e.UserData);
    });
}

void ItemComponent::OnStart() {
    m_ItemManager.SetResourceManager(GameEntry::Resource());
    // Groups share pools of instances, so the pool manager is handed over before any group is
    // added below.
    m_ItemManager.SetObjectPoolManager(GameEntry::ObjectPool());
    auto* helper = CreateHelper<ItemHelperBase>(m_ItemHelperTypeName, m_CustomItemHelper, "Item Helper", &GetNode());
    if (!helper) {
        Log::Error("Can not create item helper.");
        // Leaving here also skips the configured groups, so none of them exists after this error.
        return;
    }
    m_ItemManager.SetItemHelper(*helper);
    // The root has to exist before the loop, as each group's helper node is created beneath it.
    if (!m_InstanceRoot) {
        m_InstanceRoot = &Node::Create("Item Instances", &GetNode());
    }
    for (const GroupSettings& group : m_ItemGroups) {
        // A name listed twice fails the second time with a warning, and the first entry's settings
        // stay in force. The remaining groups are still added.
        if (!AddItemGroup(group.Name, group.InstanceAutoReleaseInterval, group.InstanceCapacity,
                          group.InstanceExpireTime, group.InstancePriority)) {
            Log::Warning("Add item group '{0}' failure.", group.Name);
        }
    }
}

bool ItemComponent::AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                                 float instanceExpireTime, int instancePriority) {
    // Testing first avoids creating a helper node for a group that would then be refused.
    if (HasItemGroup(name)) {
        return false;
    }
    // The node is named after its group, so a group "Coins" appears as "Item Group - Coins" in the
    // scene.
    auto* helper = CreateHelper<ItemGroupHelperBase>(m_ItemGroupHelperTypeName, m_CustomItemGroupHelper,
                                                     "Item Group - " + name, m_InstanceRoot);
    if (!helper) {
        Log::Error("Can not create item group helper.");
        return false;
    }
    return m_ItemManager.AddItemGroup(name, instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime,
                                      instancePriority, *helper);
}

void ItemComponent::ShowItem(int itemId, ItemLogicType itemLogicType, const std::string& itemAssetName,
                             std::string_view itemGroupName, int priority, std::any userData) {
    // The wrapper is added even when there is no user data, because `Item` and the signal handlers
    // cast to exactly this type.
    m_ItemManager.ShowItem(itemId, itemAssetName, itemGroupName, priority,
                           ShowItemInfo::Create(itemLogicType, std::move(userData)));
}

void ItemComponent::SetItemInstanceLocked(Item* item, bool locked) {
    if (IItemGroup* group = GroupOrWarn(item)) {
        // The group identifies an instance by its node, hence `Handle()` and not the item itself.
        group->SetItemInstanceLocked(item->Handle(), locked);
    }
}

void ItemComponent::SetInstancePriority(Item* item, int priority) {
    if (IItemGroup* group = GroupOrWarn(item)) {
        group->SetItemInstancePriority(item->Handle(), priority);
    }
}

std::vector<Item*> ItemComponent::AsItems(const std::vector<IItem*>& items) {
    std::vector<Item*> converted;
    // The result has one entry for each input, in the same order.
    std::ranges::transform(items, std::back_inserter(converted), AsItem);
    return converted;
}

} // namespace Orbek
