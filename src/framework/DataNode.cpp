/*
 * Resolves a path one name at a time: each call handles the name before the first slash and hands
 * the rest to that child.
 */
#include "framework/DataNode.h"

namespace Orbek {

DataNode* DataNode::GetNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = children.find(path.substr(0, slash));
    if (child == children.end()) {
        return nullptr;
    }
    return slash == path.npos ? child->second.get() : child->second->GetNode(path.substr(slash + 1));
}

DataNode& DataNode::GetOrAddNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    // A new name gets an empty pointer here, which is filled at once, so stored children are never
    // null.
    std::unique_ptr<DataNode>& child = children[std::string(path.substr(0, slash))];
    if (!child) {
        child = std::make_unique<DataNode>();
    }
    return slash == path.npos ? *child : child->GetOrAddNode(path.substr(slash + 1));
}

} // namespace Orbek
