#pragma once

#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"

#include <optional>

namespace Orbek {

/// Nothing when the file is missing or unreadable; throws as `ParseJson` does.
template <class Json = nlohmann::json>
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits) {
    const auto text = Files::ReadUpTo(path, limits.maxBytes);
    if (!text)
        return std::nullopt;
    return ParseJson<Json>(*text, limits);
}

} // namespace Orbek
