/*
 * Converts the JSON values of one component into C++ values and finds the nodes that they name.
 * Lookups go through Raw, which notes each value it finds, so that ComplainAboutUnreadKeys can
 * later report the rest. Read logs a bad value and carries on, while Require and RequireNode
 * throw.
 */
#include "engine/scene/Properties.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orbek {
namespace {

// A path of child names wins over a bare name found at any depth.
Node* FindBelow(const Node& start, std::string_view path) {
    Node* node = start.Find(path);
    return node ? node : start.FindDescendant(path);
}

} // namespace

// Keeps references and a view, not copies: the JSON, both nodes and the type's text must outlive
// this object.
Properties::Properties(const nlohmann::json& values, Node& node, Node& templateRoot, std::string_view componentType)
    : values(values), node(node), templateRoot(templateRoot), componentType(componentType) {}

// On a missing key or a failed conversion `value` keeps what it held, which is how Get returns its
// fallback.
template <class T>
bool Properties::Read(std::string_view key, T& value) const {
    const nlohmann::json* source = Raw(key);
    if (!source)
        return false;
    try {
        // YAML reads an unquoted 0 as a number, even where a text is meant.
        if constexpr (std::is_same_v<T, std::string>)
            value = source->is_number() ? source->dump() : source->get<T>();
        else
            value = source->get<T>();
        return true;
    } catch (const std::exception&) {
        Complain(key, "has the wrong type");
        return false;
    }
}

// The template's body is visible only in this file, so a further `T` needs its own line here or it
// will not link.
template bool Properties::Read(std::string_view, bool&) const;
template bool Properties::Read(std::string_view, int&) const;
template bool Properties::Read(std::string_view, float&) const;
template bool Properties::Read(std::string_view, std::string&) const;
template bool Properties::Read(std::string_view, Vec2&) const;
template bool Properties::Read(std::string_view, Vec3&) const;
template bool Properties::Read(std::string_view, Vec4&) const;
template bool Properties::Read(std::string_view, Color&) const;
template bool Properties::Read(std::string_view, std::vector<int>&) const;
template bool Properties::Read(std::string_view, std::vector<float>&) const;
template bool Properties::Read(std::string_view, std::vector<std::string>&) const;
template bool Properties::Read(std::string_view, std::vector<Vec2>&) const;

template <class T>
T Properties::Require(std::string_view key) const {
    if (const nlohmann::json* source = Raw(key)) {
        try {
            return source->get<T>();
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error(
        fmt::format("{0}: '{1}' of {2} is missing or has the wrong type", node.Path(), Excerpt(key), componentType));
}

template std::string Properties::Require(std::string_view) const;
template std::vector<std::string> Properties::Require(std::string_view) const;

Node* Properties::FindNode(std::string_view key) const {
    std::string path;
    if (!Read(key, path))
        return nullptr;
    // A key of the wrong type has returned above, already logged by Read.
    Node* found = Search(path);
    if (!found)
        Complain(key, "names a node that does not exist");
    return found;
}

Node& Properties::RequireNode(std::string_view key) const {
    std::string path;
    if (Read(key, path))
        if (Node* found = Search(path))
            return *found;
    throw std::runtime_error(fmt::format("{0}: '{1}' of {2} names no node", node.Path(), Excerpt(key), componentType));
}

Node* Properties::Search(std::string_view path) const {
    if (Node* below = FindBelow(node, path))
        return below;
    // Searching outwards finds a repeated widget's own node before that of its twin.
    for (Node* scope = &node; scope; scope = scope == &templateRoot ? nullptr : scope->Parent()) {
        if (scope->Name() == path)
            return scope;
        if (Node* found = FindBelow(*scope, path))
            return found;
    }
    return nullptr;
}

const nlohmann::json* Properties::Raw(std::string_view key) const {
    const auto entry = values.find(key);
    // Notes the value's address before any conversion, so a key of the wrong type is not also
    // reported as unread.
    return entry == values.end() ? nullptr : read.emplace_back(&*entry);
}

void Properties::Complain(std::string_view key, std::string_view problem) const {
    Log::Error("{0}: '{1}' of {2} {3}.", node.Path(), Excerpt(key), componentType, problem);
}

// Call it after Configure, as Instantiate does; earlier, keys still to be asked for would be
// reported. It compares addresses, so the JSON must not change in between.
void Properties::ComplainAboutUnreadKeys() const {
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        if (std::ranges::find(read, &*entry) == read.end())
            Complain(entry.key(), "is not a property");
}

} // namespace Orbek
