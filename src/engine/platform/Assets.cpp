#include "engine/platform/Assets.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

std::runtime_error Unreadable(std::string_view assetPath) {
    return std::runtime_error(fmt::format("'{0}' is missing or unreadable", assetPath));
}

} // namespace

std::filesystem::path Assets::Locate(std::string_view assetPath) {
    Assets& assets = Get();
    if (assets.overlay && !assets.shippedOnly) {
        if (auto newer = assets.overlay(assetPath)) {
            ++assets.newerFound;
            return *newer;
        }
    }
    return assets.root / assetPath;
}

std::string Assets::ReadBytes(std::string_view assetPath) {
    auto bytes = Files::Read(Locate(assetPath));
    if (!bytes)
        throw Unreadable(assetPath);
    return std::move(*bytes);
}

std::string Assets::ReadBytes(std::string_view assetPath, std::size_t maxBytes) {
    auto bytes = Files::ReadUpTo(Locate(assetPath), maxBytes);
    if (!bytes)
        throw Unreadable(assetPath);
    if (bytes->size() > maxBytes)
        throw std::runtime_error(fmt::format("'{0}' is longer than {1} bytes", assetPath, maxBytes));
    return std::move(*bytes);
}

nlohmann::json Assets::ReadJson(std::string_view assetPath, const JsonLimits& limits) {
    return ParseJson(ReadBytes(assetPath, limits.maxBytes), limits);
}

void Assets::Release(const std::string& assetPath) {
    const auto isOf = [&](const auto& entry) { return entry.first.first == assetPath; };
    std::erase_if(Get().cache, isOf);
    std::erase_if(Get().failures, isOf);
}

std::shared_ptr<void> Assets::Cached(const std::string& assetPath, std::type_index type, Maker make) {
    std::pair key(assetPath, type);
    if (const auto entry = cache.find(key); entry != cache.end())
        return entry->second;
    if (const auto failure = failures.find(key); failure != failures.end())
        throw KnownFailure(failure->second);
    try {
        return cache.emplace(key, MadeOrShipped(assetPath, make)).first->second;
    } catch (const std::exception& error) {
        failures.emplace(std::move(key), error.what());
        throw;
    }
}

std::shared_ptr<void> Assets::MadeOrShipped(const std::string& assetPath, Maker make) {
    const int newerBefore = newerFound;
    try {
        return make(assetPath);
    } catch (const std::exception& error) {
        if (newerFound == newerBefore)
            throw;
        Log::Warning("Asset '{0}' of the update can not be used; the shipped one takes its place: {1}.", assetPath,
                     error.what());
    }
    shippedOnly = true;
    try {
        auto shipped = make(assetPath);
        shippedOnly = false;
        return shipped;
    } catch (...) {
        shippedOnly = false;
        throw;
    }
}

void Assets::ReportFailure(const std::string& assetPath, const std::exception& error) {
    Log::Error("Can not load asset '{0}': {1}.", assetPath, error.what());
}

} // namespace Orbek
