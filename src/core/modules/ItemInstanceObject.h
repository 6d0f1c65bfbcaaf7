#pragma once

#include "core/modules/IItem.h"

#include <memory>

namespace Orbek {

/// An instance in its group's pool. It keeps the asset it was made from until the pool lets it go.
class ItemInstanceObject {
public:
    static ItemInstanceObject Create(std::string name, std::shared_ptr<const ObjectTemplate> itemAsset,
                                     Node& itemInstance, IItemHelper& itemHelper) {
        return {std::move(name), std::move(itemAsset), itemInstance, itemHelper};
    }

    void Release() const { m_ItemHelper.ReleaseItem(name, &target); }

private:
    ItemInstanceObject(std::string assetName, std::shared_ptr<const ObjectTemplate> asset, Node& instance,
                       IItemHelper& helper)
        : name(std::move(assetName)), m_ItemAsset(std::move(asset)), target(instance), m_ItemHelper(helper) {}

    std::string name;
    std::shared_ptr<const ObjectTemplate> m_ItemAsset;
    Node& target;
    IItemHelper& m_ItemHelper;
};

} // namespace Orbek
