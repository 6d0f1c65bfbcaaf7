/*
 * Gives each named layer one bit and records for it the bits of the layers it touches.
 */
#include "engine/physics/LayerMatrix.h"

#include <algorithm>
#include <limits>

namespace Orbek {
namespace {

constexpr std::size_t MaxLayers = std::numeric_limits<decltype(LayerFilter::layer)>::digits;

} // namespace

bool LayerMatrix::AddPair(std::string_view first, std::string_view second) {
    const std::size_t a = IndexOrAdd(first);
    const std::size_t b = IndexOrAdd(second);
    if (std::max(a, b) == MaxLayers)
        return false;
    // Both sides are recorded. After the first pair, "Shot" and "Enemy", the bits are 1 and 2, so
    // "Shot" touches 2 and "Enemy" touches 1.
    layers[a].filter.touches |= layers[b].filter.layer;
    layers[b].filter.touches |= layers[a].filter.layer;
    return true;
}

LayerFilter LayerMatrix::FilterOf(std::string_view layer) const {
    // With no pairs, all share one layer that touches itself. Otherwise an unlisted layer gets
    // zeros and touches nothing.
    if (layers.empty())
        return {1, 1};
    const auto match = std::ranges::find(layers, layer, &Layer::name);
    return match == layers.end() ? LayerFilter() : match->filter;
}

// Returns `MaxLayers` for a new name when every bit is taken.
std::size_t LayerMatrix::IndexOrAdd(std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(layers, name, &Layer::name) - layers.begin());
    if (index == layers.size() && index < MaxLayers)
        layers.push_back({std::string(name), {static_cast<std::uint16_t>(1u << index), 0}});
    return index;
}

} // namespace Orbek
