#include "engine/scene/ObjectTemplate.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/TextLimits.h"

namespace Orbek {

namespace {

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

void CheckValues(const nlohmann::json& value, std::string_view key) {
    if (value.is_structured()) {
        for (const auto& [name, item] : value.items())
            CheckValues(item, value.is_object() ? std::string_view(name) : key);
    } else if (value.is_string() && value.get_ref<const std::string&>().size() > MostTextBytes) {
        throw std::runtime_error(fmt::format("its {0} is longer than {1} bytes", Excerpt(key), MostTextBytes));
    } else if (const Bounds bounds = BoundsOf(key);
               value.is_number() && !(value.get<double>() >= bounds.least && value.get<double>() <= bounds.most)) {
        throw std::runtime_error(fmt::format("its {0} of {1} is out of bounds", Excerpt(key), value.dump()));
    }
}

/// The templates whose update is being checked, with what was made of each, for a reference that leads back to one of
/// them: the game takes it as it is offered unless its own check fails.
std::map<std::string, const ObjectTemplate*>& BeingChecked() {
    static std::map<std::string, const ObjectTemplate*> checking;
    return checking;
}

bool IsTemplate(std::string_view assetPath) {
    return assetPath.ends_with(".prefab") || assetPath.ends_with(".scene");
}

/// Marks a template as being checked for as long as it lives.
class Checking {
public:
    Checking(const std::string& assetPath, const ObjectTemplate& made)
        : assetPath(assetPath), added(BeingChecked().emplace(assetPath, &made).second) {}
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;
    ~Checking() {
        if (added)
            BeingChecked().erase(assetPath);
    }

private:
    const std::string& assetPath;
    bool added;
};

std::string Where(const std::string& path) {
    return path.empty() ? "the root" : "'" + path + "'";
}

} // namespace

void ObjectTemplate::Outline(const std::string& path, std::set<std::string>& parts) const {
    parts.insert("the node " + Where(path));
    for (const ComponentTemplate& component : components)
        parts.insert(fmt::format("a {0} on {1}", nlohmann::json(component.type).dump(), Where(path)));
    for (const auto& child : children)
        child->Outline(path.empty() ? child->name : fmt::format("{0}/{1}", path, child->name), parts);
}

void ObjectTemplate::Texts(const std::string& path, std::map<Site, std::string>& texts) const {
    std::map<std::string, int> ofType;
    for (const ComponentTemplate& component : components) {
        const int nth = ofType[component.type]++;
        const nlohmann::json flat = component.properties->flatten();
        for (const auto& [property, value] : flat.items())
            if (value.is_string())
                texts.emplace(Site(path, component.type, nth, property), value.get<std::string>());
    }
    for (const auto& child : children)
        child->Texts(path.empty() ? child->name : fmt::format("{0}/{1}", path, child->name), texts);
}

/// What the game needs of a template that an update brings: what the code was written against, which is all that the
/// shipped one of the same path holds, numbers that make sense and texts that a label can show. It may add to them,
/// and set them anew. Where it names another template or skeleton than the shipped one does, what it names must hold
/// all that the shipped one's holds, by the same rule. Sprites, atlases, materials, fonts and sounds have checks of
/// their own.
void ObjectTemplate::CheckUpdate(const nlohmann::json& update, const ObjectTemplate& made,
                                 const std::string& assetPath) {
    CheckValues(update, "");
    std::optional<AssetSource> shippedFiles = AssetSource(assetPath).Shipped();
    if (!shippedFiles)
        return;
    const auto shipped = FromJson(ReadDescription(*shippedFiles));
    std::set<std::string> shippedParts;
    std::set<std::string> offeredParts;
    shipped->Outline("", shippedParts);
    made.Outline("", offeredParts);
    AssetSource::RequireAllOf(shippedParts, offeredParts);

    std::map<Site, std::string> shippedTexts;
    std::map<Site, std::string> offeredTexts;
    shipped->Texts("", shippedTexts);
    made.Texts("", offeredTexts);
    // Each template checks the ones that it names itself when it is made, so one step is enough, and a chain of them
    // is no longer than the templates that the game ships.
    const Checking checking(assetPath, made);
    for (const auto& [site, reference] : shippedTexts) {
        const auto& [path, type, nth, property] = site;
        // A skeleton and a font are both ".asset"; a skeleton is what a component names under the one property that
        // every player of one reads.
        const bool isSkeleton = property == "/" + std::string(SkeletonPlayer::SkeletonProperty);
        if (!reference.starts_with("Assets/") || (!IsTemplate(reference) && !isSkeleton))
            continue;
        const auto offered = offeredTexts.find(site);
        if (offered != offeredTexts.end() && offered->second == reference)
            continue;
        const std::string named = offered == offeredTexts.end() ? "nothing" : "'" + Excerpt(offered->second) + "'";
        const auto failure = [&](std::string_view why) {
            return std::runtime_error(fmt::format("the {0} of a {1} on {2} names {3} in place of '{4}'{5}",
                                                  Excerpt(property.substr(1)), nlohmann::json(type).dump(), Where(path),
                                                  named, reference, why));
        };
        if (offered == offeredTexts.end())
            throw failure("");
        try {
            AssetSource shippedReference(reference, true);
            std::set<std::string> needed;
            std::set<std::string> kept;
            if (isSkeleton) {
                needed = SkeletonData::Load(shippedReference)->Outline();
                kept = Assets::Require<SkeletonData>(offered->second)->Outline();
            } else {
                FromJson(ReadDescription(shippedReference))->Outline("", needed);
                const auto leadsBack = BeingChecked().find(offered->second);
                (leadsBack != BeingChecked().end() ? *leadsBack->second
                                                   : *Assets::Require<ObjectTemplate>(offered->second))
                    .Outline("", kept);
            }
            AssetSource::RequireAllOf(needed, kept);
        } catch (const std::exception& error) {
            throw failure(std::string(", and ") + error.what());
        }
    }
}

struct ObjectTemplate::Unconfigured {
    Component* component;
    const ComponentTemplate* source;
};

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(AssetSource& files) {
    const nlohmann::json description = ReadDescription(files);
    auto result = FromJson(description);
    if (files.HandedOutUpdate())
        CheckUpdate(description, *result, files.AssetPath());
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
