/*
 * Events that report how showing or hiding an item went: progress and dependencies while it loads,
 * then success or failure, and later the end of a hide. Success carries a handle to the item
 * itself, while the others identify it by ItemId.
 */
#pragma once

#include "core/modules/Item.h"
#include "framework/events/GameEvent.h"

namespace Orbek {

struct ShowItemSuccessEventArgs : GameEvent<ShowItemSuccessEventArgs> {
    // Qualified because the member bears the same name as its type.
    Orbek::ItemLogicType ItemLogicType;
    Handle<Orbek::Item> Item;
    /// Seconds that the load took; 0 for a pooled instance.
    float Duration;
    std::any UserData;
};

struct ShowItemFailureEventArgs : GameEvent<ShowItemFailureEventArgs> {
    int ItemId;
    Orbek::ItemLogicType ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

struct ShowItemUpdateEventArgs : GameEvent<ShowItemUpdateEventArgs> {
    int ItemId;
    Orbek::ItemLogicType ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    float Progress;
    std::any UserData;
};

struct ShowItemDependencyAssetEventArgs : GameEvent<ShowItemDependencyAssetEventArgs> {
    int ItemId;
    Orbek::ItemLogicType ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string DependencyAssetName;
    int LoadedCount;
    int TotalCount;
    std::any UserData;
};

// Gives the id and asset name instead of a handle, as the item is no longer shown.
struct HideItemCompleteEventArgs : GameEvent<HideItemCompleteEventArgs> {
    int ItemId;
    std::string ItemAssetName;
    // A plain pointer; the event does not own the group.
    IItemGroup* ItemGroup;
    /// That of the call which hid the item.
    std::any UserData;
};

} // namespace Orbek
