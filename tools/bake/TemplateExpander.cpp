/*
 * Expands a template file into a tree of nodes in which nothing is left to look up. ExpandNode
 * starts from the expansion of the template that the node uses, merges the node's own fields over
 * it and then adds the node's children at the slot. ExpandUse leads back to ExpandFile for the
 * used template, and ExpandChildren back to ExpandNode. The chain of files being expanded travels
 * down with the calls, while parsed files are kept for the life of the expander.
 */
#include "bake/TemplateExpander.h"

#include "bake/TemplateParameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Orbek::Bake {

namespace {

bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// Children are searched before the node itself, so a slot deeper down wins over one above it. The
// pointer leads into the tree and holds only until the `children` around it change.
TemplateNode* FindSlot(TemplateNode& node) {
    for (TemplateNode& child : node.children) {
        if (TemplateNode* slot = FindSlot(child))
            return slot;
    }
    return node.isSlot ? &node : nullptr;
}

void MergeComponent(TemplateNode& node, const Value& component) {
    // A plain `false` takes an inherited component away.
    if (component.kind == Value::Kind::Plain && component.text == "false") {
        std::erase_if(node.components.parts, [&](const Value& other) { return other.key == component.key; });
        return;
    }
    // The merge goes one level deep: properties that are not mentioned stay, but a nested map is
    // replaced whole. Setting the kind keeps a component that was written without properties.
    Value merged = node.components[component.key];
    merged.kind = Value::Kind::Map;
    for (const Value& property : component.Fields())
        merged.Set(property.key, property);
    node.components.Set(component.key, std::move(merged));
}

void MergeField(TemplateNode& node, const Value& field, const Value& scope) {
    if (std::isupper(static_cast<unsigned char>(field.key[0])))
        MergeComponent(node, Substitute(field, scope));
    else if (IsAnyOf(field.key, {"name", "active", "tag", "layer", "pos", "angle", "scale"}))
        node.attributes.Set(field.key, Substitute(field, scope));
    else if (!IsAnyOf(field.key, {"children", "use", "with", "params", "slot", "repeat"}))
        field.Fail(fmt::format("unknown key '{}' (a component starts with a capital)", field.key));
}

} // namespace

TemplateNode TemplateExpander::Expand(const SourceFile& file) {
    return ExpandFile(file, Value(), {});
}

// A map never moves its elements, so ExpandFile can hold on to its root while nested templates are
// added.
const Value& TemplateExpander::Parsed(const SourceFile& file) {
    if (!parsed.contains(file.path))
        parsed.emplace(file.path, Value::Parse(file));
    return parsed.at(file.path);
}

TemplateNode TemplateExpander::ExpandFile(const SourceFile& file, const Value& arguments,
                                          std::vector<const SourceFile*> users) {
    const Value& root = Parsed(file);
    if (root["repeat"])
        root["repeat"].Fail("a template's root cannot repeat");
    users.push_back(&file);
    // Binding starts from an empty scope, so a template sees its own parameters and none of its
    // user's.
    TemplateNode node = ExpandNode(root, BindParameters(Value(), root["params"], arguments), users, true);
    // A name inherited through `use` counts as given.
    if (!node.attributes["name"])
        node.attributes.Set("name", Value::String(file.Stem()));
    return node;
}

TemplateNode TemplateExpander::ExpandNode(const Value& source, const Value& scope,
                                          const std::vector<const SourceFile*>& files, bool isRoot) {
    TemplateNode node = ExpandUse(source, scope, files);
    for (const Value& field : source.Fields())
        diagnostics.Guard([&] { MergeField(node, field, scope); });

    TemplateNode* slot = FindSlot(node);
    TemplateNode& parent = slot ? *slot : node;
    // A widget's slot is used up here, unless this template is a variation of that widget or offers the slot again.
    parent.isSlot = source["slot"] ? Substitute(source["slot"], scope).AsBool() : isRoot && slot;
    std::ranges::move(ExpandChildren(source["children"], scope, files), std::back_inserter(parent.children));
    // If an added child offers a slot itself, the deeper one takes over.
    if (FindSlot(parent) != &parent)
        parent.isSlot = false;
    return node;
}

TemplateNode TemplateExpander::ExpandUse(const Value& source, const Value& scope,
                                         const std::vector<const SourceFile*>& files) {
    if (!source["use"]) {
        if (source["with"])
            source["with"].Fail("'with' needs 'use'");
        return {};
    }
    const Value name = Substitute(source["use"], scope);
    const SourceFile* file = sources.Find("templates/" + name.Text() + ".yaml");
    if (!file) {
        diagnostics.Dangling(name.where, fmt::format("there is no template '{}'", name.text));
        return {};
    }
    // When a uses b and b uses a, the chain [a, b] already holds a. Each ExpandFile call extends
    // its own copy, so siblings may share a widget.
    if (std::ranges::find(files, file) != files.end())
        name.Fail(fmt::format("'{}' ends up using itself", name.text));
    return ExpandFile(*file, Substitute(source["with"], scope), files);
}

std::vector<TemplateNode> TemplateExpander::ExpandChildren(const Value& list, const Value& scope,
                                                           const std::vector<const SourceFile*>& files) {
    std::vector<TemplateNode> children;
    for (const Value& child : list.Items()) {
        diagnostics.Guard([&] {
            // The guard spans the whole repeat: a failing copy ends it, but the copies before it
            // stay.
            for (const Value& copyScope : RepeatScopes(child["repeat"], scope))
                children.push_back(ExpandNode(child, BindParameters(copyScope, child["params"], {}), files, false));
        });
    }
    return children;
}

} // namespace Orbek::Bake
