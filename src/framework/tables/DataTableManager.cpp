#include "framework/tables/DataTableManager.h"

#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void DataTableManager::ReadData(DataTableBase& table, const std::string& assetName, const void* userData,
                                int priority) {
    const auto bytes = std::make_shared<std::optional<std::string>>();
    resources.Request(
        [=, this, kept = table.shared_from_this()] {
            kept->ParseData(*bytes ? **bytes : AssetSource(assetName).ReadBytes(DataTableBase::MaxBytes));
            events.Fire<LoadDataTableSuccessEventArgs>(this, assetName, userData);
        },
        [=, this](const std::string& error) {
            events.Fire<LoadDataTableFailureEventArgs>(this, assetName, error, userData);
        },
        {priority, [=] { *bytes = AssetSource(assetName).ReadBytes(DataTableBase::MaxBytes); }});
}

DataTableBase& DataTableManager::Add(Key key, std::shared_ptr<DataTableBase> table) {
    const auto [entry, isNew] = tables.emplace(std::move(key), std::move(table));
    if (!isNew) {
        const DataTableBase& existing = *entry->second;
        throw FrameworkException("The data table '{0}' exists already.", FullTypeName(typeid(existing)));
    }
    return *entry->second;
}

const DataTableBase* DataTableManager::Find(const Key& key) const {
    const auto found = tables.find(key);
    return found == tables.end() ? nullptr : found->second.get();
}

} // namespace Orbek
