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

struct ObjectTemplate::Unconfigured {
    Component* component;
    const ComponentTemplate* source;
};

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(AssetSource& files) {
    const nlohmann::json description = ReadDescription(files);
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
