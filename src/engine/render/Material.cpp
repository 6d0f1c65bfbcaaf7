/*
 * Reads a material from a JSON descriptor of limited size and depth, and passes it through
 * `Assets::Pin`.
 */
#include "engine/render/Material.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

// A name and a flag.
constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 8};

} // namespace

std::shared_ptr<Material> Material::Load(AssetSource& files) {
    const nlohmann::json descriptor = files.ReadJson(Limits);
    // A missing `name` throws, while a missing `gray` means false.
    return Assets::Pin(std::make_shared<Material>(Material{descriptor.at("name"), descriptor.value("gray", false)}));
}

} // namespace Orbek
