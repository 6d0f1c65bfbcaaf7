#include "engine/render/Material.h"

#include "engine/platform/Assets.h"

#include <nlohmann/json.hpp>

namespace Orbek {

std::shared_ptr<Material> Material::Load(const std::string& assetPath) {
    const nlohmann::json descriptor = Assets::ReadJson(assetPath);
    return Assets::Pin(std::make_shared<Material>(Material{descriptor.at("name"), descriptor.value("gray", false)}));
}

} // namespace Orbek
