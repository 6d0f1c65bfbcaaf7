#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

/// The values that a template gives one component. A value of the wrong type, and a key that the component never asks
/// for, is logged as an error with the node's path.
class Properties {
public:
    Properties(const nlohmann::json& values, Node& node, Node& templateRoot, std::string_view componentType);

    /// Sets `value` when the key is there, and says whether it was. `T` is bool, int, float, std::string, Vec2 (a
    /// single number stands for both), Vec3, Vec4, Color, or a vector of int, float, std::string or Vec2.
    template <class T>
    bool Read(std::string_view key, T& value) const;

    /// For a value that the component cannot do without: throws when it is absent or of the wrong type.
    template <class T>
    T Require(std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        Read(key, fallback);
        return fallback;
    }

    /// Sets `value` to the choice that the key names.
    template <class T>
    bool ReadChoice(std::string_view key, T& value,
                    std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string name;
        if (!Read(key, name))
            return false;
        for (const auto& choice : choices) {
            if (choice.first == name) {
                value = choice.second;
                return true;
            }
        }
        Complain(key, "names no known choice");
        return false;
    }

    /// The node that the key names by path or name: below the component's node, else anywhere in the template.
    /// Null when the key is absent, and with an error when there is no such node.
    Node* FindNode(std::string_view key) const;
    /// The same node, for one that the component cannot do without: throws when there is none.
    Node& RequireNode(std::string_view key) const;

    template <class T>
    T* FindComponent(std::string_view key) const {
        const Node* target = FindNode(key);
        T* component = target ? target->GetComponent<T>() : nullptr;
        if (target && !component)
            Complain(key, "names a node that lacks the component");
        return component;
    }

    /// For values with a structure of their own; null when the key is absent.
    const nlohmann::json* Raw(std::string_view key) const;

    void Complain(std::string_view key, std::string_view problem) const;
    void ComplainAboutUnreadKeys() const;

private:
    Node* Search(std::string_view path) const;

    const nlohmann::json& values;
    Node& node;
    Node& templateRoot;
    std::string_view componentType;
    mutable std::vector<const nlohmann::json*> read;
};

} // namespace Orbek
