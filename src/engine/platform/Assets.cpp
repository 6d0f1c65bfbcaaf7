/*
 * Turns asset paths into files, reads them within limits, and keeps what was made from them.
 * AssetSource::Locate prefers an update's file and notes that it gave one out; MadeOrShipped uses
 * that note to decide on a second try with the shipped files alone. Cached stores the outcome,
 * asset or failure, under path and type until it is released.
 */
#include "engine/platform/Assets.h"

#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orbek {
namespace {

std::runtime_error Unreadable(std::string_view assetPath) {
    return std::runtime_error(fmt::format("'{0}' is missing or unreadable", assetPath));
}

std::runtime_error Outside(std::string_view assetPath) {
    return std::runtime_error(fmt::format("'{0}' lies outside the assets", Excerpt(assetPath)));
}

} // namespace

AssetSource::AssetSource(std::string path, bool shipped) : assetPath(std::move(path)), shippedOnly(shipped) {}

std::string AssetSource::Beside(std::string_view fileName) const {
    const std::filesystem::path own(assetPath);
    // From Assets/UI/Icons.atlas, ../Icons.png becomes Assets/Icons.png and passes, while
    // ../../Icons.png becomes Icons.png, whose first part is not Assets, and is refused.
    // Normalising comes first because IsInside refuses any ".." that remains.
    const std::filesystem::path path = (own.parent_path() / std::filesystem::path(fileName)).lexically_normal();
    // Within the folder at the top of the asset's own path, "Assets" for all that the game ships.
    if (std::filesystem::path(fileName).is_absolute() || !Assets::IsInside(path.string()) ||
        *path.begin() != *own.begin())
        throw Outside(fileName);
    return path.string();
}

std::filesystem::path AssetSource::Locate(std::string_view path) {
    if (!Assets::IsInside(path))
        throw Outside(path);
    if (!shippedOnly) {
        if (auto newer = Assets::Newer(path)) {
            // Noted before the file is opened, so one that turns out unreadable also leads to the
            // second try.
            handedOutUpdate = true;
            return *newer;
        }
    }
    return Assets::Get().Root() / path;
}

std::string AssetSource::ReadBytes(std::string_view path, std::size_t maxBytes) {
    auto bytes = Files::ReadUpTo(Locate(path), maxBytes);
    if (!bytes)
        throw Unreadable(path);
    if (bytes->size() > maxBytes)
        throw std::runtime_error(fmt::format("'{0}' is longer than {1} bytes", path, maxBytes));
    // Moved because returning an optional's content would otherwise copy it.
    return std::move(*bytes);
}

nlohmann::json AssetSource::ReadJson(std::string_view path, const JsonLimits& limits) {
    // Outside the try, since the errors of ReadBytes name the path already.
    const std::string text = ReadBytes(path, limits.maxBytes);
    try {
        return ParseJson(text, limits);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("'{0}' {1}", path, error.what()));
    }
}

nlohmann::json AssetSource::ReadJson(const JsonLimits& limits) {
    return ReadJson(assetPath, limits);
}

std::optional<AssetSource> AssetSource::Shipped() const {
    std::error_code ignored;
    // A failed query counts as not shipped instead of throwing.
    if (!std::filesystem::exists(Assets::Get().Root() / assetPath, ignored))
        return std::nullopt;
    return AssetSource(assetPath, true);
}

void AssetSource::RequireAllOf(const std::set<std::string>& shipped, const std::set<std::string>& offered) {
    for (const std::string& part : shipped)
        if (!offered.contains(part))
            throw std::runtime_error(fmt::format("it lacks {0}", Excerpt(part)));
}

std::optional<std::filesystem::path> Assets::Newer(std::string_view assetPath) {
    const Assets& assets = Get();
    return assets.overlay ? assets.overlay(assetPath) : std::nullopt;
}

std::filesystem::path Assets::Locate(std::string_view assetPath) {
    // The source is gone after this call, and with it the note of an update's file, so no second
    // try follows.
    return AssetSource(std::string(assetPath)).Locate();
}

bool Assets::IsInside(std::string_view assetPath) {
    const std::filesystem::path path(assetPath);
    // Whole parts are compared: Assets/a..b passes, while Assets/x/../y is refused though it would
    // stay inside.
    return !assetPath.empty() && path.is_relative() && std::ranges::find(path, "..") == path.end();
}

void Assets::Release(const std::string& assetPath) {
    const auto isOf = [&](const auto& entry) { return entry.first.first == assetPath; };
    std::erase_if(Get().cache, isOf);
    std::erase_if(Get().failures, isOf);
}

std::shared_ptr<void> Assets::Cached(const std::string& assetPath, std::type_index type, Maker make) {
    // The type is part of the key because Require casts the void pointer back to T unchecked.
    std::pair key(assetPath, type);
    if (const auto entry = cache.find(key); entry != cache.end())
        return entry->second;
    // Thrown as KnownFailure, which Load turns into null without logging.
    if (const auto failure = failures.find(key); failure != failures.end())
        throw KnownFailure(failure->second);
    try {
        return cache.emplace(key, MadeOrShipped<std::shared_ptr<void>>(assetPath, make)).first->second;
    } catch (const std::exception& error) {
        // Until a release, later callers get only these words; this one still gets the original
        // exception.
        failures.emplace(std::move(key), error.what());
        throw;
    }
}

void Assets::WarnOfUpdate(const std::string& assetPath, const std::exception& error) {
    Log::Warning("Asset '{0}' of the update can not be used; the shipped one takes its place: {1}.", assetPath,
                 error.what());
}

void Assets::ReportFailure(const std::string& assetPath, const std::exception& error) {
    Log::Error("Can not load asset '{0}': {1}.", assetPath, error.what());
}

} // namespace Orbek
