#pragma once

#include <memory>
#include <string>

namespace Orbek {

class AssetSource;

/// How an image is shaded: a ".mat" asset of "Res/Materials". Texts have their own `FontMaterial`.
struct Material {
    std::string name;
    bool gray = false;

    static std::shared_ptr<Material> Load(AssetSource& files);
};

} // namespace Orbek
