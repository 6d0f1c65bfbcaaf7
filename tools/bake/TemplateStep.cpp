/*
 * Bakes templates into JSON, with one job for each folder. BakeTemplate has a TemplateExpander
 * work out the tree, and NodeWriter then turns that tree into its output form, dropping defaults
 * and resolving names through the catalogue. Faults in single attributes or properties go to the
 * diagnostics, so one run can report several of them.
 */
#include "bake/Catalogue.h"
#include "bake/Steps.h"
#include "bake/TemplateExpander.h"

#include <algorithm>
#include <cctype>

namespace Orbek::Bake {

namespace {

/// For "sprite": `sprite`, `sprites`, `disabledSprite` and `digitSprites`.
bool IsNamedFor(std::string_view property, std::string noun) {
    // "digitSprites" loses its 's' and then ends with "Sprite". The capital marks the start of a
    // word, so "mysprite" does not match.
    if (property.ends_with('s'))
        property.remove_suffix(1);
    if (property == noun)
        return true;
    noun[0] = static_cast<char>(std::toupper(noun[0]));
    return property.ends_with(noun);
}

std::optional<Reference> ReferenceIn(std::string_view property) {
    if (IsNamedFor(property, "sprite"))
        return Reference::Sprite;
    if (IsNamedFor(property, "template") || IsNamedFor(property, "prefab"))
        return Reference::Template;
    if (property == "skeleton")
        return Reference::Skeleton;
    if (property == "fontMaterial")
        return Reference::FontMaterial;
    if (property == "dictionaryKey")
        return Reference::Text;
    if (property == "sound")
        return Reference::Sound;
    return std::nullopt;
}

/// An attribute in its baked form; null when it has its default value.
Value BakeAttribute(const Value& attribute) {
    // The shape is checked before the parts are read. A `pos` of [0, 0] is dropped, but [0, 5] is
    // kept whole.
    const auto unlessBoth = [](const Value& pair, double neutral) {
        pair.ExpectPair();
        return pair.parts[0].AsNumber() == neutral && pair.parts[1].AsNumber() == neutral ? Value() : pair;
    };
    if (attribute.key == "active")
        return attribute.AsBool() ? Value() : attribute;
    if (attribute.key == "angle")
        return attribute.AsNumber() == 0 ? Value() : attribute;
    if (attribute.key == "pos")
        return unlessBoth(attribute, 0);
    // A single number scales both axes: 2 becomes [2, 2], and 1 becomes [1, 1], which is the
    // default and dropped.
    if (attribute.key == "scale")
        return unlessBoth(attribute.IsScalar() ? Value::List({attribute, attribute}) : attribute, 1);
    // A name or tag made of digits must come out as a JSON string, not as a number.
    return attribute.key == "layer" ? attribute : Value::String(attribute.Text());
}

// Turns an expanded node and everything below it into the map that is written as JSON. It keeps
// only references to the catalogue and the diagnostics, so the job context must outlive it.
class NodeWriter {
public:
    explicit NodeWriter(JobContext& context) : catalogue(*context.catalogue), diagnostics(context.diagnostics) {}

    Value Write(const TemplateNode& node) {
        Value baked = Value::Map();
        for (const Value& attribute : node.attributes.Fields()) {
            diagnostics.Guard([&] {
                // A null attribute counts as not given; the conversions in BakeAttribute would
                // reject it.
                if (Value value = attribute ? BakeAttribute(attribute) : Value())
                    baked.Set(attribute.key, std::move(value));
            });
        }

        std::vector<Value> components;
        for (const Value& component : node.components.Fields())
            components.push_back(WriteComponent(component));
        if (!components.empty())
            baked.Set("components", Value::List(std::move(components)));

        std::vector<Value> children;
        for (const TemplateNode& child : node.children)
            children.push_back(Write(child));
        if (!children.empty())
            baked.Set("children", Value::List(std::move(children)));
        return baked;
    }

private:
    Value WriteComponent(Value properties) {
        // This has to come before BakeProperties, which rewrites the skeleton's name to whatever
        // the catalogue resolves it to.
        if (const Value& animation = properties["animation"]; !animation.text.empty())
            catalogue.CheckAnimation(properties["skeleton"].text, animation.text, animation.where, diagnostics);
        BakeProperties(properties);

        Value component;
        component.Set("type", Value::String(properties.key));
        component.Set("properties", std::move(properties));
        return component;
    }

    void BakeProperties(Value& owner) {
        // Only maps lose their unset entries. In a list, dropping one would shift the position of
        // those behind it.
        if (owner.kind == Value::Kind::Map)
            std::erase_if(owner.parts, IsUnset);
        for (Value& part : owner.parts)
            diagnostics.Guard([&] { BakeProperty(part); });
    }

    // An empty text means "none" where a reference is expected, which lets a widget's parameter
    // leave out a sprite. Elsewhere, as in a caption, an empty text is a value and stays.
    static bool IsUnset(const Value& property) {
        return !property || (property.IsScalar() && property.text.empty() && ReferenceIn(property.key));
    }

    void BakeProperty(Value& property) {
        // A caption or a key that happens to be all digits is still a text.
        if (property.IsScalar() && (property.key == "text" || property.key == "dictionaryKey"))
            property.kind = Value::Kind::String;

        // The kind must be settled by now: `dictionaryKey` is a reference too, and ResolveAll
        // passes over anything that is not a string.
        if (const auto kind = ReferenceIn(property.key))
            ResolveAll(*kind, property);
        else if (IsNamedFor(property.key, "color") && property.IsString())
            property.ExpectColor();
        else
            BakeProperties(property);
    }

    void ResolveAll(Reference kind, Value& names) {
        if (names.IsString())
            names.Rewrite(catalogue.Resolve(kind, names.text, names.where, diagnostics));
        // Lists and maps of names are resolved entry by entry; a scalar has no parts, so the
        // recursion ends there.
        for (Value& name : names.parts)
            ResolveAll(kind, name);
    }

    const Catalogue& catalogue;
    Diagnostics& diagnostics;
};

void BakeTemplate(const SourceFile& file, TemplateExpander& expander, JobContext& context) {
    const std::string name = NameBelowTopFolder(file);
    const auto output = TemplateOutput(name);
    if (!output && !name.starts_with("widgets/"))
        throw SourceError({file.path},
                          "a template goes in forms, cells, entities, items, backgrounds, scenes or widgets");
    // A widget is checked with its defaults even when nothing uses it yet.
    const Value baked = NodeWriter(context).Write(expander.Expand(file));
    if (output)
        context.outputs[*output] = baked.ToJson();
}

} // namespace

std::vector<Job> PlanTemplates(const SourceTree& sources) {
    // A job for each folder: few enough that a widget is not parsed over and over, enough to share the cores.
    std::map<std::string, std::vector<const SourceFile*>> folders;
    // The key runs up to the last slash, so "templates/forms/a.yaml" falls under
    // "templates/forms/" and a subfolder gets its own job.
    for (const SourceFile* file : sources.List("templates/", ".yaml"))
        folders[file->path.substr(0, file->path.rfind('/') + 1)].push_back(file);

    std::vector<Job> jobs;
    for (const auto& [folder, files] : folders) {
        // The list is copied into the closure because `folders` is gone by the time the job runs.
        const auto run = [files = files](JobContext& context) {
            TemplateExpander expander(context.sources, context.diagnostics);
            for (const SourceFile* file : files)
                context.diagnostics.Guard([&] { BakeTemplate(*file, expander, context); });
        };
        // A template can use one from another folder, so each job depends on the whole tree.
        jobs.push_back({.name = folder, .inputs = {"templates/"}, .checksReferences = true, .run = run});
    }
    return jobs;
}

} // namespace Orbek::Bake
