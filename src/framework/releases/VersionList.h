#pragma once

#include "framework/releases/PackedFile.h"

#include <cstdint>
#include <vector>

namespace Orbek {

struct ResourceInfo {
    /// The asset path.
    std::string name;
    /// When not empty, the resource is only for that variant, where it replaces a plain one of the same name.
    std::string variant;
    std::vector<std::string> groups;
    PackedFile file;
};

/// Every resource of one release.
struct VersionList {
    /// Of the list's own text: room for thousands of resources. Parsing takes many times as much memory.
    static constexpr std::size_t MaxTextLength = 1 << 20;
    /// Of all resources together, so that no server can fill the disk.
    static constexpr std::int64_t MaxTotalLength = 1 << 30;

    int version = 0;
    std::vector<ResourceInfo> resources;

    /// Throws for anything but a well-formed list within these limits whose names stay inside the asset tree.
    static VersionList Parse(std::string_view text);
    std::string ToText() const;

    /// The list as one variant sees it: each name once.
    VersionList ForVariant(std::string_view variant) const;
};

} // namespace Orbek
