#pragma once

#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"

#include <optional>

namespace Orbek {

/// A file that is there but cannot be opened or read, which says nothing of what it holds. `what()` is the reason.
class UnreadableFile : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Nothing when the file is missing. Throws `UnreadableFile` when it cannot be opened or read, and as `ParseJson` does
/// when what it holds is over the limits or is not JSON.
template <class Json = nlohmann::json>
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits) {
    std::error_code error;
    const auto text = Files::ReadUpTo(path, limits.maxBytes, error);
    if (error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (!text)
        throw UnreadableFile(Files::Reason(error));
    return ParseJson<Json>(*text, limits);
}

} // namespace Orbek
