#pragma once

#include "core/modules/IItem.h"

#include <string_view>
#include <vector>

namespace Orbek {

/// Throws when the name is empty.
void RequireItemAssetName(std::string_view itemAssetName);

/// What can be asked of shown items, whether they are those of one group or of all. Asking by an empty name throws.
class ShownItems {
public:
    virtual ~ShownItems() = default;

    int ItemCount() const { return static_cast<int>(Shown().size()); }
    bool HasItem(int itemId) const { return GetItem(itemId) != nullptr; }
    bool HasItem(std::string_view itemAssetName) const { return GetItem(itemAssetName) != nullptr; }
    /// The first match, or null.
    virtual IItem* GetItem(int itemId) const = 0;
    IItem* GetItem(std::string_view itemAssetName) const;
    std::vector<IItem*> GetItems(std::string_view itemAssetName) const;
    void GetItems(std::string_view itemAssetName, std::vector<IItem*>& results) const {
        results = GetItems(itemAssetName);
    }

protected:
    /// In the order they were shown.
    virtual std::vector<IItem*> Shown() const = 0;
};

} // namespace Orbek
