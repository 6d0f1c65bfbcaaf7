/*
 * Distributes boxes over as few growing trials as it takes to fill each page, then trims the page
 * to what it holds.
 */
#include "bake/PagePacker.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Orbek::Bake {

namespace {

constexpr int SideStep = 64;

bool PackSquare(std::vector<stbrp_rect>& rects, int side) {
    // One node per column of width, the number with which the packer does not run out of nodes.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

} // namespace

Packing PackPages(const std::vector<Extent>& boxes, int maxSide) {
    std::vector<stbrp_rect> waiting;
    // The id is the box's index, which still finds its placement after others have left the list.
    for (const Extent& box : boxes)
        waiting.push_back({static_cast<int>(waiting.size()), box.width, box.height, 0, 0, false});

    Packing packing{{}, std::vector<Placement>(boxes.size())};
    while (!waiting.empty()) {
        int side = SideStep;
        // Grows by 64 until all fit or `maxSide` is reached: 64, 128, 192, 200 for a limit of 200.
        // Each box must fit within that limit, as only packed boxes leave `waiting`.
        while (!PackSquare(waiting, side) && side < maxSide)
            side = std::min(side + SideStep, maxSide);

        Extent used;
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed)
                continue;
            packing.placements[rect.id] = {static_cast<int>(packing.pages.size()), rect.x, rect.y};
            used = {std::max(used.width, rect.x + rect.w), std::max(used.height, rect.y + rect.h)};
        }
        packing.pages.push_back(used);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return packing;
}

} // namespace Orbek::Bake
