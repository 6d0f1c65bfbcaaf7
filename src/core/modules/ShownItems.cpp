/*
 * Answers lookups by asset name from whatever list `Shown` returns, so a group and the manager
 * share one filter.
 */
#include "core/modules/ShownItems.h"

#include "framework/FrameworkException.h"

namespace Orbek {

void RequireItemAssetName(std::string_view itemAssetName) {
    if (itemAssetName.empty()) {
        throw FrameworkException("Item asset name is invalid.");
    }
}

IItem* ShownItems::GetItem(std::string_view itemAssetName) const {
    // The filter keeps the order of `Shown`, so the front match is the one shown first.
    const std::vector<IItem*> matches = GetItems(itemAssetName);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<IItem*> ShownItems::GetItems(std::string_view itemAssetName) const {
    RequireItemAssetName(itemAssetName);
    std::vector<IItem*> items = Shown();
    std::erase_if(items, [&](const IItem* item) { return item->ItemAssetName() != itemAssetName; });
    return items;
}

} // namespace Orbek
