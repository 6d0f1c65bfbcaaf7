#pragma once

#include "core/modules/Data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orbek {

/// The registry of data managers, one per class. It runs their phases by priority, the highest first, and among equals
/// in the order they were added. Misuse throws a `FrameworkException`.
class DataManager {
public:
    int DataCount() const { return static_cast<int>(entries.size()); }

    /// Cheap enough to call wherever the manager is needed.
    template <class T>
    T& GetData() const {
        return static_cast<T&>(Get(typeid(T)));
    }

    /// By `Data::Name`; null when no manager has that name.
    Data::Data* GetData(std::string_view name) const;

    template <class T>
    bool HasData() const {
        return Find(typeid(T)) != nullptr;
    }

    bool HasData(std::string_view name) const { return Find(name) != nullptr; }

    std::vector<Data::Data*> GetAllData() const;

    template <class T>
    T& AddData(int priority = 0) {
        return static_cast<T&>(AddData(std::make_unique<T>(), priority));
    }

    Data::Data& AddData(std::unique_ptr<Data::Data> data, int priority = 0);

    /// Unloads the manager, shuts it down and destroys it.
    void RemoveData(Data::Data& data);

    template <class T>
    void RemoveData() {
        RemoveData(GetData<T>());
    }

    void InitAllData() { ForEach(&Data::Data::Init); }
    void PreLoadAllData() { ForEach(&Data::Data::Preload); }
    void LoadAllData() { ForEach(&Data::Data::Load); }
    void UnLoadAllData() { ForEach(&Data::Data::Unload); }

    /// Shuts the managers down in reverse order and forgets them.
    void Shutdown();

private:
    struct DataInfo {
        const std::type_info* type;
        std::unique_ptr<Data::Data> data;
        int priority;
    };

    Data::Data* Find(const std::type_info& type) const;
    Data::Data* Find(std::string_view name) const;
    Data::Data& Get(const std::type_info& type) const;
    void ForEach(void (Data::Data::*phase)());

    std::vector<DataInfo> entries;
};

} // namespace Orbek
