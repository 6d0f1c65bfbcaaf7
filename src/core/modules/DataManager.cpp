/*
 * Keeps the managers in one vector sorted by falling priority, which the phases walk forwards and
 * shutdown walks backwards. Each entry owns its manager and records its dynamic type, so a typed
 * lookup matches the exact class: asking for a base class does not find a derived manager.
 */
#include "core/modules/DataManager.h"

#include <algorithm>

namespace Orbek {

Data::Data* DataManager::GetData(std::string_view name) const {
    if (name.empty())
        throw FrameworkException("Param data name invaild.");
    return Find(name);
}

std::vector<Data::Data*> DataManager::GetAllData() const {
    std::vector<Data::Data*> all;
    for (const DataInfo& entry : entries)
        all.push_back(entry.data.get());
    return all;
}

Data::Data& DataManager::AddData(std::unique_ptr<Data::Data> data, int priority) {
    if (!data)
        throw FrameworkException("Can not add null data");
    Data::Data& added = *data;
    const std::type_info& type = typeid(added);
    RequireAbsent(type);
    // Stopping at the first lower priority puts a newcomer behind its equals: adding 5 to 10, 5, 0
    // places it third.
    const auto place = std::ranges::find_if(entries, [&](const DataInfo& entry) { return entry.priority < priority; });
    entries.insert(place, {&type, std::move(data), priority});
    return added;
}

void DataManager::RemoveData(Data::Data& data) {
    // `Get` throws for an unregistered class; the address test also rejects a second instance of a
    // registered one.
    if (&Get(typeid(data)) != &data)
        throw FrameworkException("Data '{0}' is not the same instance.", data.Name());
    data.Unload();
    data.Shutdown();
    // This destroys the manager, so `data` dangles from here on.
    std::erase_if(entries, [&](const DataInfo& entry) { return entry.data.get() == &data; });
}

void DataManager::Shutdown() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->data->Shutdown();
    // Clearing only after the loop keeps every manager alive while the others shut down.
    entries.clear();
}

Data::Data* DataManager::Find(const std::type_info& type) const {
    // By address: comparing two different `type_info`s compares their names.
    const auto found = std::ranges::find(entries, &type, &DataInfo::type);
    return found == entries.end() ? nullptr : found->data.get();
}

Data::Data* DataManager::Find(std::string_view name) const {
    // `Name` can be overridden, so names may coincide; the one earliest in phase order wins.
    const auto found = std::ranges::find_if(entries, [&](const DataInfo& entry) { return entry.data->Name() == name; });
    return found == entries.end() ? nullptr : found->data.get();
}

Data::Data& DataManager::Get(const std::type_info& type) const {
    Data::Data* data = Find(type);
    if (!data)
        throw FrameworkException("Data Type '{0}' is not exist.", FullTypeName(type));
    return *data;
}

void DataManager::RequireAbsent(const std::type_info& type) const {
    if (Find(type))
        throw FrameworkException("Data Type '{0}' is already exist.", FullTypeName(type));
}

void DataManager::ForEach(void (Data::Data::*phase)()) {
    // A phase must not add or remove managers, as that would invalidate this loop's iterators.
    for (const DataInfo& entry : entries)
        (*entry.data.*phase)();
}

} // namespace Orbek
