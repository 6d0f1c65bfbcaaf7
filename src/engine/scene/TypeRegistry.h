#pragma once

#include "engine/base/Service.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Orbek {

class Component;

/// The classes that content names in text: components in templates, procedures and data managers in the launcher scene.
/// Each is registered under the base class through which it is created.
class TypeRegistry : public Service<TypeRegistry> {
public:
    template <class Base, class T>
    void Add(std::string name) {
        const Factory<Base> make = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
        factories.insert_or_assign({typeid(Base), std::move(name)}, reinterpret_cast<AnyFactory>(make));
    }
    template <class T>
    void AddComponent(std::string name) {
        Add<Component, T>(std::move(name));
    }

    template <class Base>
    static bool Has(std::string_view name) {
        return Get().Find(typeid(Base), name) != nullptr;
    }
    /// Null for a name that is not registered under `Base`.
    template <class Base>
    static std::unique_ptr<Base> Create(std::string_view name) {
        const AnyFactory make = Get().Find(typeid(Base), name);
        return make ? reinterpret_cast<Factory<Base>>(make)() : nullptr;
    }
    /// Every name registered under `Base`, in alphabetical order.
    template <class Base>
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [key, make] : Get().factories)
            if (key.first == typeid(Base))
                names.push_back(key.second);
        return names;
    }

private:
    template <class Base>
    using Factory = std::unique_ptr<Base> (*)();
    using AnyFactory = void (*)();

    AnyFactory Find(std::type_index base, std::string_view name) const {
        const auto entry = factories.find({base, std::string(name)});
        return entry == factories.end() ? nullptr : entry->second;
    }

    std::map<std::pair<std::type_index, std::string>, AnyFactory> factories;
};

} // namespace Orbek
