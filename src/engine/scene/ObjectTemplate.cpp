#include "engine/scene/ObjectTemplate.h"

#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace Orbek {

namespace {

/// Every node of a description by its path below the root, and each of their components.
void Outline(const nlohmann::json& node, const std::string& path, std::set<std::string>& parts) {
    const std::string where = path.empty() ? "the root" : "'" + path + "'";
    parts.insert("the node " + where);
    if (!node.is_object())
        return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array())
        for (const nlohmann::json& component : *components)
            if (component.is_object() && component.contains("type"))
                parts.insert(fmt::format("a {0} on {1}", component["type"].dump(), where));
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children) {
            const std::string name = child.is_object() ? child.value("name", "") : "";
            Outline(child, path.empty() ? name : fmt::format("{0}/{1}", path, name), parts);
        }
}

struct Bounds {
    double least;
    double most;
};

/// Far beyond what any layout needs, and short of what would cover the screen with one widget or one letter. A body
/// that a negative damping speeds up is one that the physics refuses outright.
Bounds BoundsOf(std::string_view key) {
    static constexpr std::pair<std::string_view, Bounds> Keys[] = {
        {"fontSize", {-1000, 1000}}, {"minFontSize", {-1000, 1000}}, {"count", {-1000, 1000}},
        {"columns", {-1000, 1000}},  {"scale", {-100, 100}},         {"damping", {0, 1000}}};
    for (const auto& [name, bounds] : Keys)
        if (key == name)
            return bounds;
    return {-100'000, 100'000};
}

void CheckNumbers(const nlohmann::json& value, std::string_view key) {
    if (value.is_structured()) {
        for (const auto& [name, item] : value.items())
            CheckNumbers(item, value.is_object() ? std::string_view(name) : key);
    } else if (const Bounds bounds = BoundsOf(key);
               value.is_number() && !(value.get<double>() >= bounds.least && value.get<double>() <= bounds.most)) {
        throw std::runtime_error(fmt::format("its {0} of {1} is out of bounds", Excerpt(key), value.dump()));
    }
}

/// What the game needs of a template that an update brings: what the code was written against, which is all that the
/// shipped one of the same path holds, and numbers that make sense. It may add to them, and set them anew.
void CheckUpdate(const nlohmann::json& update, const std::string& assetPath) {
    CheckNumbers(update, "");
    std::optional<AssetSource> shippedFiles = AssetSource(assetPath).Shipped();
    if (!shippedFiles)
        return;
    std::set<std::string> shipped;
    std::set<std::string> offered;
    Outline(ObjectTemplate::ReadDescription(*shippedFiles), "", shipped);
    Outline(update, "", offered);
    AssetSource::RequireAllOf(shipped, offered);
}

} // namespace

struct ObjectTemplate::Unconfigured {
    Component* component;
    const ComponentTemplate* source;
};

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(AssetSource& files) {
    const nlohmann::json description = ReadDescription(files);
    if (files.HandedOutUpdate())
        CheckUpdate(description, files.AssetPath());
    auto result = FromJson(description);
    // The bake has turned every reference into an asset path; a sprite's is its atlas, "#" and its name.
    for (const nlohmann::json& value : description.flatten()) {
        if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with("Assets/")) {
            result->dependencies.insert(text->substr(0, text->find('#')));
        }
    }
    return result;
}

nlohmann::json ObjectTemplate::ReadDescription(AssetSource& files) {
    // The largest form is some 60 KB, 27 deep; a whole scene is smaller.
    static constexpr JsonLimits Limits{.maxBytes = 4 << 20, .maxDepth = 128};
    return files.ReadJson(Limits);
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& description) {
    auto result = std::make_shared<ObjectTemplate>();
    result->name = description.value("name", "");
    result->tag = description.value("tag", "");
    result->layer = description.value("layer", "");
    result->active = description.value("active", result->active);
    result->position = description.value("pos", result->position);
    result->angle = description.value("angle", result->angle);
    result->scale = description.value("scale", result->scale);
    if (const auto components = description.find("components"); components != description.end()) {
        for (const auto& component : *components) {
            auto properties = std::make_shared<nlohmann::json>(component.value("properties", nlohmann::json::object()));
            result->components.push_back({component.at("type").get<std::string>(), std::move(properties)});
        }
    }
    if (const auto children = description.find("children"); children != description.end()) {
        for (const auto& child : *children)
            result->children.push_back(FromJson(child));
    }
    return result;
}

const ObjectTemplate& ObjectTemplate::Child(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName)
            return *child;
    throw std::runtime_error("The template " + name + " has no child " + std::string(childName));
}

Node& ObjectTemplate::Instantiate(Node* parent, bool startActive) const {
    Node& holder = parent ? *parent : Scene::Root();
    std::vector<Unconfigured> unconfigured;
    Node& root = Build(holder, unconfigured);
    root.activeSelf = startActive;
    root.underConstruction = true;

    for (const auto& [component, source] : unconfigured) {
        const Properties properties(*source->properties, component->GetNode(), root, source->type);
        properties.Read("enabled", component->enabled);
        component->Configure(properties);
        properties.ComplainAboutUnreadKeys();
    }
    root.CreateComponents();

    root.underConstruction = false;
    root.RefreshActivity();
    holder.NotifyChildrenChanged();
    return root;
}

Node& ObjectTemplate::Build(Node& parent, std::vector<Unconfigured>& unconfigured) const {
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node(name)));
    node.source = shared_from_this();
    node.tag = tag;
    node.layer = layer;
    node.activeSelf = active;
    node.SetLocalPosition(position);
    node.SetLocalAngle(angle);
    node.SetLocalScale(scale);
    for (const ComponentTemplate& source : components) {
        if (auto component = TypeRegistry::Create<Component>(source.type))
            unconfigured.push_back({&node.Attach(std::move(component)), &source});
        else
            Log::Error("{0}: there is no component type '{1}'.", node.Path(), Excerpt(source.type));
    }
    for (const auto& child : children)
        child->Build(node, unconfigured);
    return node;
}

} // namespace Orbek
