/*
 * Reads the manager list from the properties and, at start, makes every manager before it
 * registers the first, then runs `Init` on them all. The later phases are not started here.
 */
#include "core/modules/DataComponent.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orbek {

void DataComponent::Configure(const Properties& properties) {
    if (const nlohmann::json* items = properties.Raw("dataItems"))
        for (const nlohmann::json& item : *items)
            dataItems.push_back({item.value("enable", true), item.value("dataTypeName", "")});
}

void DataComponent::OnStart() {
    // Holding them here first makes the start all or nothing: if the third name fails, returning
    // destroys the two already made and the registry stays untouched.
    std::vector<std::unique_ptr<Data::Data>> managers;
    for (const DataListEntry& item : dataItems) {
        // The module takes each type once, and would throw where nothing catches it.
        if (&item != &*std::ranges::find(dataItems, item.dataTypeName, &DataListEntry::dataTypeName)) {
            Log::Error("Data type '{0}' is listed twice.", Excerpt(item.dataTypeName));
            return;
        }
        try {
            managers.push_back(TypeRegistry::Create<Data::Data>(item.dataTypeName));
        } catch (const std::exception&) {
            Log::Error("Can not create data instance '{0}'.", Excerpt(item.dataTypeName));
            return;
        }
        // A null result means an unknown name, while a constructor that fails arrives as the
        // exception above.
        if (!managers.back()) {
            Log::Error("Can not find data type '{0}'.", Excerpt(item.dataTypeName));
            return;
        }
    }
    // All get the default priority 0, so they are inited in list order.
    for (auto& manager : managers)
        AddData(std::move(manager));
    InitAllData();
}

} // namespace Orbek
