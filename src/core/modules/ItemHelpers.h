#pragma once

#include "core/modules/IItem.h"
#include "engine/scene/Component.h"

namespace Orbek {

/// The helpers that `ItemComponent` can be given derive from these two. An item helper makes every item an `Item`.
class ItemHelperBase : public Component, public IItemHelper {};
class ItemGroupHelperBase : public Component, public IItemGroupHelper {};

/// Keeps each instance under the node of its group.
class DefaultItemHelper final : public ItemHelperBase {
public:
    Node& InstantiateItem(const ObjectTemplate& itemAsset) override;
    IItem* CreateItem(Node& itemInstance, IItemGroup& itemGroup, const std::any& userData) override;
    void ReleaseItem(const std::string& itemAssetName, Node* itemInstance) override;
};

class DefaultItemGroupHelper final : public ItemGroupHelperBase {};

} // namespace Orbek
