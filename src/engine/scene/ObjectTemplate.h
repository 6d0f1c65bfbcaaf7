#pragma once

#include "engine/base/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Orbek {

class AssetSource;

class Node;

/// The asset that describes a node with its components and children: a form, an entity, a whole scene.
class ObjectTemplate : public std::enable_shared_from_this<ObjectTemplate> {
public:
    static std::shared_ptr<ObjectTemplate> Load(AssetSource& files);
    /// The baked form of a template asset. Throws when it cannot be read, or is far larger or deeper than any form.
    static nlohmann::json ReadDescription(AssetSource& files);
    /// From the baked form. Throws when that is malformed.
    static std::shared_ptr<ObjectTemplate> FromJson(const nlohmann::json& description);

    const std::string& Name() const { return name; }
    /// The assets that a loaded template names, anywhere inside it; a sprite's is its atlas.
    const std::set<std::string>& Dependencies() const { return dependencies; }
    /// The part of this template that describes one of its children. Throws when it has none of that name.
    const ObjectTemplate& Child(std::string_view childName) const;

    /// A new copy, the last child of `parent`; at the top of the scene without one.
    Node& Instantiate(Node* parent = nullptr) const { return Instantiate(parent, active); }
    /// The same, with the copy's own active flag chosen by the caller.
    Node& Instantiate(Node* parent, bool startActive) const;

private:
    struct ComponentTemplate {
        std::string type;
        std::shared_ptr<const nlohmann::json> properties;
    };
    struct Unconfigured;
    /// Where a component names an asset: the node's path, the component's type, which of that type on the node it is,
    /// and the property within it.
    using Site = std::tuple<std::string, std::string, int, std::string>;

    Node& Build(Node& parent, std::vector<Unconfigured>& unconfigured) const;

    /// Throws unless `made`, from an update's description of `assetPath`, keeps what the game needs of the shipped one.
    static void CheckUpdate(const nlohmann::json& update, const ObjectTemplate& made, const std::string& assetPath);
    /// Every node by its path below the root, and each of their components: what the code looks for by name.
    void Outline(const std::string& path, std::set<std::string>& parts) const;
    /// Every text that a component holds, by where it holds it.
    void Texts(const std::string& path, std::map<Site, std::string>& texts) const;

    std::string name;
    std::string tag;
    std::string layer;
    bool active = true;
    Vec2 position{0.0f};
    float angle = 0.0f;
    Vec2 scale{1.0f};
    std::vector<ComponentTemplate> components;
    std::vector<std::shared_ptr<const ObjectTemplate>> children;
    std::set<std::string> dependencies;
};

} // namespace Orbek
