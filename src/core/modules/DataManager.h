#pragma once

#include "core/modules/Data.h"
#include "framework/FrameworkException.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orbek {

enum class DataStatus { None, Inited, Preloaded, Loaded, Unloaded };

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
    void GetAllData(std::vector<Data::Data*>& results) const { results = GetAllData(); }

    template <class T>
    T& AddData(int priority = 0) {
        RequireAbsent(typeid(T));
        std::unique_ptr<T> data;
        try {
            data = std::make_unique<T>();
        } catch (const std::exception&) {
            throw FrameworkException("Can not create data '{0}'.", FullTypeName(typeid(T)));
        }
        return static_cast<T&>(AddData(std::move(data), priority));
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
    /// Loads each, then tells each that all have loaded.
    void LoadAllData() {
        ForEach(&Data::Data::Load);
        ForEach(&Data::Data::AllLoaded);
    }
    void UnLoadAllData() { ForEach(&Data::Data::Unload); }

    /// Shuts the managers down in reverse order and forgets them.
    void Shutdown();

private:
    struct DataInfo {
        const std::type_info* type;
        std::unique_ptr<Data::Data> data;
        int priority;
        /// The module leaves it as it is.
        DataStatus status = DataStatus::None;
    };

    Data::Data* Find(const std::type_info& type) const;
    Data::Data* Find(std::string_view name) const;
    Data::Data& Get(const std::type_info& type) const;
    void RequireAbsent(const std::type_info& type) const;
    void ForEach(void (Data::Data::*phase)());

    std::vector<DataInfo> entries;
};

} // namespace Orbek
