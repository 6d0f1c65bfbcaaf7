#pragma once

#include "bake/Value.h"

#include <map>
#include <string>
#include <vector>

namespace Orbek::Bake {

/// A node with its reuse, repeats and parameters worked out.
struct TemplateNode {
    /// name, active, tag, layer, pos, angle and scale, as far as they were given.
    Value attributes = Value::Map();
    /// Properties by component type.
    Value components = Value::Map();
    std::vector<TemplateNode> children;
    /// The children of whoever uses this template go here.
    bool isSlot = false;
};

/// Works out `use`, `with`, `params`, `slot` and `repeat`. A faulty node is reported and left out.
class TemplateExpander {
public:
    TemplateExpander(const SourceTree& sourceTree, Diagnostics& sink) : sources(sourceTree), diagnostics(sink) {}

    TemplateNode Expand(const SourceFile& file);

private:
    const Value& Parsed(const SourceFile& file);
    TemplateNode ExpandFile(const SourceFile& file, const Value& arguments, std::vector<const SourceFile*> users);
    TemplateNode ExpandNode(const Value& source, const Value& scope, const std::vector<const SourceFile*>& files,
                            bool isRoot);
    TemplateNode ExpandUse(const Value& source, const Value& scope, const std::vector<const SourceFile*>& files);
    std::vector<TemplateNode> ExpandChildren(const Value& list, const Value& scope,
                                             const std::vector<const SourceFile*>& files);

    const SourceTree& sources;
    Diagnostics& diagnostics;
    std::map<std::string, Value> parsed;
};

} // namespace Orbek::Bake
