#pragma once

#include <vector>

namespace Orbek::Bake {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Extent> pages;
    /// In the order of the boxes.
    std::vector<Placement> placements;
};

/// Lays boxes out on few and small pages. No box may exceed `maxSide`.
Packing PackPages(const std::vector<Extent>& boxes, int maxSide);

} // namespace Orbek::Bake
