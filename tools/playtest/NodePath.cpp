/*
 * Translates between nodes of the scene and textual paths, in both directions. Resolving searches
 * the whole subtree for each segment, so a path may skip levels; naming a node counts its
 * namesakes with the same search, which keeps the indices of both directions in step.
 */
#include "playtest/NodePath.h"

#include "engine/base/ParseNumber.h"
#include "engine/scene/Scene.h"
#include "framework/forms/UIFormLogic.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

// `name` points into the path that was parsed and must not outlive it. Without an index, any match
// may serve.
struct Segment {
    std::string_view name;
    std::optional<std::size_t> index;
};

Segment ParseSegment(std::string_view text) {
    const std::size_t open = text.rfind('[');
    if (open != std::string_view::npos && text.ends_with(']')) {
        // For "btn[2]", `open` is 3 and one character is read, giving "btn" and 2. If the brackets
        // hold no number, they stay part of the name.
        if (const auto index = ParseNumber<std::size_t>(text.substr(open + 1, text.size() - open - 2)))
            return {text.substr(0, open), index};
    }
    return {text, std::nullopt};
}

void CollectMatches(const Node& scope, std::string_view name, std::vector<Node*>& matches) {
    for (const auto& child : scope.Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        if (child->Name() == name)
            matches.push_back(child.get());
        // Goes on below a match as well, so nested nodes of the same name are all counted, the
        // outer one first.
        CollectMatches(*child, name, matches);
    }
}

Node* ResolveBelow(const Node& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Segment segment = ParseSegment(path.substr(0, slash));
    const std::vector<Node*> matches = MatchesBelow(scope, segment.name);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        // Without an index this never skips, and each match is tried until the rest of the path
        // fits: "Form/btn" finds the button in the second Form if the first has none.
        if (segment.index.value_or(i) != i)
            continue;
        if (Node* node =
                slash == std::string_view::npos ? matches[i] : ResolveBelow(*matches[i], path.substr(slash + 1)))
            return node;
    }
    return nullptr;
}

} // namespace

std::vector<Node*> MatchesBelow(const Node& scope, std::string_view name) {
    std::vector<Node*> matches;
    CollectMatches(scope, name, matches);
    return matches;
}

Node* ResolvePath(std::string_view path) {
    return ResolveBelow(Scene::Root(), path);
}

std::string UniquePathOf(const Node& node) {
    // A form is looked up from the root of the scene, which ends the recursion.
    const Node* parent = node.GetComponent<UIFormLogic>() ? nullptr : node.Parent();
    const std::vector<Node*> matches = MatchesBelow(parent ? *parent : Scene::Root(), node.Name());
    const auto index = std::ranges::find(matches, &node) - matches.begin();
    // The first match goes without an index, since resolving tries it first anyway; the third
    // becomes "btn[2]".
    const std::string segment = index == 0 ? node.Name() : fmt::format("{}[{}]", node.Name(), index);
    return parent ? UniquePathOf(*parent) + '/' + segment : segment;
}

} // namespace Orbek
