#pragma once

#include "framework/events/GameEvent.h"
#include "framework/tables/DataTable.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Orbek {

class EventPool;
class ResourceManager;

struct LoadDataTableSuccessEventArgs : GameEvent<LoadDataTableSuccessEventArgs> {
    std::string DataTableAssetName;
    const void* UserData;
};

struct LoadDataTableFailureEventArgs : GameEvent<LoadDataTableFailureEventArgs> {
    std::string DataTableAssetName;
    std::string ErrorMessage;
    const void* UserData;
    /// An update's table, which gives way with the rest of the set (see `DataFiles`); whoever checks the set says so.
    bool FromUpdate = false;
};

/// Owns the data tables. A table is known by its row class and, where several share one, by a name.
class DataTableManager {
public:
    DataTableManager(ResourceManager& resourceManager, EventPool& eventPool)
        : resources(resourceManager), events(eventPool) {}

    /// Throws when the table exists already.
    template <class Row>
    DataTable<Row>& CreateDataTable(std::string_view name = {}) {
        return static_cast<DataTable<Row>&>(Add({typeid(Row), std::string(name)}, std::make_shared<DataTable<Row>>()));
    }

    /// Null when there is no such table.
    template <class Row>
    const DataTable<Row>* GetDataTable(std::string_view name = {}) const {
        return static_cast<const DataTable<Row>*>(Find({typeid(Row), std::string(name)}));
    }

    template <class Row>
    void DestroyDataTable(std::string_view name = {}) {
        tables.erase({typeid(Row), std::string(name)});
    }

    /// Fills the table from an asset in a later tick, then fires one of the two events above with `userData`.
    void ReadData(DataTableBase& table, const std::string& assetName, const void* userData, int priority = 0);

private:
    using Key = std::pair<std::type_index, std::string>;

    DataTableBase& Add(Key key, std::shared_ptr<DataTableBase> table);
    const DataTableBase* Find(const Key& key) const;

    ResourceManager& resources;
    EventPool& events;
    /// Shared with a read in progress, which may outlast its table's place here.
    std::map<Key, std::shared_ptr<DataTableBase>> tables;
};

} // namespace Orbek
