/*
 * Loads two JSON files into one map of typed values and serves lookups from it. The constructor
 * reads the shipped file first, which fixes the keys and the type of each, then lays the overrides
 * over it entry by entry. A lookup that finds nothing gives an empty value instead of an error.
 */
#include "engine/platform/Deployment.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/ReadJsonFile.h"
#include "engine/platform/StartupError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

// A handful of flat keys as shipped.
constexpr JsonLimits Limits{.maxBytes = 1 << 20, .maxDepth = 8};

Deployment::Values ReadSettings(const std::filesystem::path& path) {
    // No path means no settings, whereas a path at which there is no file is refused below.
    if (path.empty())
        return {};
    const auto refuse = [&](std::string_view reason) {
        return StartupError(fmt::format("cannot read the settings in {}: {}", path.string(), reason));
    };
    std::optional<nlohmann::json> document;
    try {
        document = ReadJsonFile(path, Limits);
    } catch (const std::runtime_error& error) {
        throw refuse(error.what());
    }
    if (!document)
        throw refuse(Files::Reason(std::make_error_code(std::errc::no_such_file_or_directory)));
    if (!document->is_object())
        throw StartupError(fmt::format("{} is not a JSON object", path.string()));

    Deployment::Values values;
    for (const auto& [key, value] : document->items()) {
        // An empty array passes the list test and becomes an empty list; a number, a null or a
        // nested object is refused.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_array() && std::ranges::all_of(value, &nlohmann::json::is_string))
            values[key] = value.get<std::vector<std::string>>();
        else
            throw StartupError(
                fmt::format("{}: \"{}\" is not a text, a flag or a list of texts", path.string(), Excerpt(key)));
    }
    return values;
}

} // namespace

Deployment::Deployment(const std::filesystem::path& shipped, const std::filesystem::path& overrides)
    : values(ReadSettings(shipped)) {
    for (auto& [key, value] : ReadSettings(overrides)) {
        const auto setting = values.find(key);
        if (setting == values.end())
            throw StartupError(fmt::format("{}: there is no setting \"{}\"", overrides.string(), Excerpt(key)));
        // The index tells which alternative a value holds: the text "true" (0) over a flag (1) is
        // refused here, since Read would find no bool in it and quietly give false.
        if (setting->second.index() != value.index())
            throw StartupError(fmt::format("{}: \"{}\" has the wrong type", overrides.string(), Excerpt(key)));
        setting->second = std::move(value);
    }
}

template <class T>
T Deployment::Read(std::string_view key) {
    const Values& values = Get().values;
    const auto setting = values.find(key);
    // For another type get_if gives null, so asking Flag for a text setting yields false, just as
    // an unknown key does.
    const T* value = setting == values.end() ? nullptr : std::get_if<T>(&setting->second);
    return value ? *value : T{};
}

std::string Deployment::Text(std::string_view key) {
    return Read<std::string>(key);
}

bool Deployment::Flag(std::string_view key) {
    return Read<bool>(key);
}

std::vector<std::string> Deployment::TextList(std::string_view key) {
    return Read<std::vector<std::string>>(key);
}

} // namespace Orbek
