#pragma once

#include "core/modules/ShownItems.h"

namespace Orbek {

/// Items that share a pool of instances.
class IItemGroup : public ShownItems {
public:
    virtual const std::string& Name() const = 0;
    virtual IItemGroupHelper& Helper() const = 0;

    /// The pool's own settings, to read and to write.
    virtual float& InstanceAutoReleaseInterval() = 0;
    virtual int& InstanceCapacity() = 0;
    virtual float& InstanceExpireTime() = 0;
    virtual int& InstancePriority() = 0;

    std::vector<IItem*> GetAllItems() const { return Shown(); }
    void GetAllItems(std::vector<IItem*>& results) const { results = Shown(); }

    virtual void SetItemInstanceLocked(Node& itemInstance, bool locked) = 0;
    virtual void SetItemInstancePriority(Node& itemInstance, int priority) = 0;
};

} // namespace Orbek
