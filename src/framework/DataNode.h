#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orbek {

/// A tree of named values that lasts for one run. A path is names joined by "/".
class DataNode {
public:
    std::any value;

    /// Null when there is no such node.
    DataNode* GetNode(std::string_view path);
    DataNode& GetOrAddNode(std::string_view path);
    /// With everything below it.
    void RemoveChild(const std::string& name) { children.erase(name); }

private:
    std::map<std::string, std::unique_ptr<DataNode>, std::less<>> children;
};

} // namespace Orbek
