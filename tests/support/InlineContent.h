#pragma once

#include "engine/platform/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Orbek {

/// A copy of a template that the test writes out in its baked form.
inline Node& InstantiateBaked(std::string_view text) {
    return ObjectTemplate::FromJson(nlohmann::json::parse(text))->Instantiate();
}

/// Makes `text` loadable as the asset `name`, from a file in `folder`.
inline void ProvideAsset(const std::filesystem::path& folder, const std::string& name, std::string_view text) {
    std::ofstream(folder / name) << text;
    Assets::Get().SetOverlay([folder](std::string_view assetPath) {
        const std::filesystem::path file = folder / assetPath;
        return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
    });
}

} // namespace Orbek
