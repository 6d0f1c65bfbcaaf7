#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

class Node;

/// The active nodes of that name anywhere below `scope`, in the order of the scene.
std::vector<Node*> MatchesBelow(const Node& scope, std::string_view name);

/// A path is node names joined by "/", each anywhere below the one before, active nodes only; "name[2]" is the third
/// match. Null when no node fits.
Node* ResolvePath(std::string_view path);

/// A path that names this node and no other, starting at its form.
std::string UniquePathOf(const Node& node);

} // namespace Orbek
