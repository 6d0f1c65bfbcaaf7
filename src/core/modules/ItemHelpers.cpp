/*
 * Turns a loaded template into an `Item` under its group's node, and on release unloads the asset
 * and destroys the node.
 */
#include "core/modules/ItemHelpers.h"

#include "core/modules/IItemGroup.h"
#include "core/modules/Item.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

Node& DefaultItemHelper::InstantiateItem(const ObjectTemplate& itemAsset) {
    return itemAsset.Instantiate();
}

IItem* DefaultItemHelper::CreateItem(Node& itemInstance, IItemGroup& itemGroup, const std::any&) {
    if (!itemInstance.WhileAlive().Alive()) {
        Log::Error("Item instance is invalid.");
        // Null makes `ItemManager` treat the show as failed.
        return nullptr;
    }
    itemInstance.SetParent(&dynamic_cast<ItemGroupHelperBase&>(itemGroup.Helper()).GetNode());
    // A reused instance already has its `Item`, which is found again here.
    return &itemInstance.GetOrAddComponent<Item>();
}

void DefaultItemHelper::ReleaseItem(const std::string& itemAssetName, Node* itemInstance) {
    GameEntry::Resource().UnloadAsset(itemAssetName);
    // Null when the show was cancelled before an instance was made; the asset is unloaded all the
    // same.
    if (itemInstance) {
        itemInstance->Destroy();
    }
}

} // namespace Orbek
