#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

/// A layer as one bit, and the bits of the layers that it touches.
struct LayerFilter {
    std::uint16_t layer = 0;
    std::uint16_t touches = 0;
};

/// Which layers touch which. While it is empty everything touches everything; after that, only the listed pairs do.
class LayerMatrix {
public:
    /// False when there is no room for another layer.
    bool AddPair(std::string_view first, std::string_view second);
    LayerFilter FilterOf(std::string_view layer) const;

private:
    struct Layer {
        std::string name;
        LayerFilter filter;
    };

    std::size_t IndexOrAdd(std::string_view name);

    std::vector<Layer> layers;
};

} // namespace Orbek
