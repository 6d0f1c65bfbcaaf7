#pragma once

#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"

#include <optional>

namespace Orbek {

/// Nothing when the file is missing or unreadable; throws as `ParseJson` does.
template <class Json = nlohmann::json>
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits) {
    // A byte more than may be read tells a longer file from one of just that length.
    const auto text = Files::ReadStart(path, limits.maxBytes + 1);
    if (!text)
        return std::nullopt;
    return ParseJson<Json>(*text, limits);
}

} // namespace Orbek
