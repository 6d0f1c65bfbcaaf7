#pragma once

#include "core/modules/IItem.h"

/// What the item module tells its listeners at once. `ItemComponent` passes them on as the events of ItemEvents.h.
namespace Orbek::ItemModule {

struct ShowItemSuccessEventArgs {
    IItem& Item;
    /// Seconds that the load took; 0 for a pooled instance.
    float Duration;
    const std::any& UserData;
};

struct ShowItemFailureEventArgs {
    int ItemId;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string ErrorMessage;
    const std::any& UserData;
};

struct ShowItemUpdateEventArgs {
    int ItemId;
    std::string ItemAssetName;
    std::string ItemGroupName;
    float Progress;
    const std::any& UserData;
};

struct ShowItemDependencyAssetEventArgs {
    int ItemId;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string DependencyAssetName;
    int LoadedCount;
    int TotalCount;
    const std::any& UserData;
};

struct HideItemCompleteEventArgs {
    int ItemId;
    std::string ItemAssetName;
    IItemGroup& ItemGroup;
    const std::any& UserData;
};

} // namespace Orbek::ItemModule
