#pragma once

#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orbek {

/// The middle of a sprite as the build ships it, read from the files alone.
struct ShippedPoint {
    /// In pixels of its page, from the top left.
    glm::ivec2 at;
    glm::ivec2 pageSize;
    Pixel color;
};

/// Of a reference such as "Assets/GameMain/Res/Atlas/Widgets.spriteatlas#back".
inline ShippedPoint ShippedMiddleOf(std::string_view reference) {
    const std::filesystem::path atlas = Files::ExecutableDirectory() / reference.substr(0, reference.find('#'));
    const std::string name(reference.substr(reference.find('#') + 1));
    const auto index = nlohmann::json::parse(Files::Read(atlas).value());
    const nlohmann::json& sprite = index.at("sprites").at(name);
    const std::string page = index.at("pages").at(sprite.at("page").get<std::size_t>()).at("file");
    const std::optional<Bitmap> pixels = Bitmap::DecodePng(Files::Read(atlas.parent_path() / page).value());
    if (!pixels)
        throw std::runtime_error("the shipped page " + page + " is no picture");
    const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
    const glm::ivec2 at(x + width / 2, y + height / 2);
    return {at, {pixels->width, pixels->height}, pixels->At(at.x, at.y)};
}

} // namespace Orbek
