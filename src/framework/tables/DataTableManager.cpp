/*
 * Tables are kept by row type and name and are filled through queued loads. The bytes may be read
 * early, by priority, while parsing waits for its turn in the order of request. Both steps share
 * one state object, and the outcome is fired as an event.
 */
#include "framework/tables/DataTableManager.h"

#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void DataTableManager::ReadData(DataTableBase& table, const std::string& assetName, const void* userData,
                                int priority) {
    struct Read {
        AssetSource files;
        std::optional<std::string> bytes;

        const std::string& Bytes() {
            // Whichever step comes first reads the file, and the other finds the bytes here. If
            // the reading throws, nothing is stored, so the load tries again and meets the fault
            // itself.
            if (!bytes)
                bytes = files.ReadBytes(DataTableBase::MaxBytes);
            return *bytes;
        }
    };
    const auto read = std::make_shared<Read>(resources.Data().Source(assetName));
    resources.Request(
        [=, this, kept = table.shared_from_this()] {
            try {
                kept->ParseData(read->Bytes());
            } catch (const std::exception& error) {
                // Errors with a file from an update are handled here and end the load normally;
                // others are rethrown and reach the failure callback below.
                if (!read->files.HandedOutUpdate())
                    throw;
                resources.Data().Refuse(fmt::format("'{0}': {1}", assetName, error.what()));
                events.Fire<LoadDataTableFailureEventArgs>(this, assetName, error.what(), userData, true);
                return;
            }
            resources.Data().Read(read->files);
            events.Fire<LoadDataTableSuccessEventArgs>(this, assetName, userData);
        },
        [=, this](const std::string& error) {
            events.Fire<LoadDataTableFailureEventArgs>(this, assetName, error, userData);
        },
        {priority, [read] { read->Bytes(); }});
}

DataTableBase& DataTableManager::Add(Key key, std::shared_ptr<DataTableBase> table) {
    const auto [entry, isNew] = tables.emplace(std::move(key), std::move(table));
    if (!isNew) {
        // Through a reference to the polymorphic base, typeid gives the table's actual type for
        // the message.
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
