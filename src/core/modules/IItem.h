#pragma once

#include <any>
#include <string>

namespace Orbek {

class IItemGroup;
class Node;
class ObjectTemplate;

/// An item as the item module sees it.
class IItem {
public:
    virtual ~IItem() = default;

    virtual int Id() const = 0;
    virtual const std::string& ItemAssetName() const = 0;
    /// The instance in the scene.
    virtual Node& Handle() const = 0;
    virtual IItemGroup* ItemGroup() const = 0;

    virtual void OnInit(int itemId, const std::string& itemAssetName, IItemGroup& itemGroup, bool isNewInstance,
                        const std::any& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnShow(const std::any& userData) = 0;
    virtual void OnHide(bool isShutdown, const std::any& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

/// Makes and disposes of instances for the item module.
class IItemHelper {
public:
    virtual ~IItemHelper() = default;

    virtual Node& InstantiateItem(const ObjectTemplate& itemAsset) = 0;
    /// Null when the instance cannot be an item.
    virtual IItem* CreateItem(Node& itemInstance, IItemGroup& itemGroup, const std::any& userData) = 0;
    /// There is no instance when the item was hidden before its asset arrived.
    virtual void ReleaseItem(const std::string& itemAssetName, Node* itemInstance) = 0;
};

/// What stands for a group in the scene.
class IItemGroupHelper {
public:
    virtual ~IItemGroupHelper() = default;
};

} // namespace Orbek
