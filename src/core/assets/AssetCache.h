#pragma once

#include "core/startup/GameEntry.h"
#include "framework/FrameworkException.h"
#include "framework/resources/ResourceManager.h"

#include <algorithm>

namespace Orbek {

/// Assets of one kind by short name.
template <class Asset>
class AssetCache {
public:
    using PathOf = std::string (*)(std::string_view name);

    explicit AssetCache(PathOf pathTemplate) : pathOf(pathTemplate) {}

    /// Throws when the name has been requested before. A failure is logged, and the cache is then never ready.
    void Load(std::string_view name, std::function<void(const Asset&)> callback) {
        if (!assets.emplace(name, nullptr).second) {
            throw FrameworkException("'{0}' has been requested already.", pathOf(name));
        }
        auto keep = [this, key = std::string(name), callback = std::move(callback)](std::shared_ptr<Asset> asset) {
            assets[key] = asset;
            if (callback) {
                callback(*asset);
            }
        };
        GameEntry::Resource().LoadAsset<Asset>(pathOf(name), std::move(keep));
    }

    void Unload(std::string_view name) {
        if (Find(name)) {
            assets.erase(assets.find(name));
            GameEntry::Resource().UnloadAsset(pathOf(name));
        }
    }

    /// Every request has been answered; also true without any.
    bool IsReady() const {
        return std::ranges::all_of(assets, [](const auto& entry) { return entry.second != nullptr; });
    }

    const Asset* Find(std::string_view name) const {
        const auto found = assets.find(name);
        return found == assets.end() ? nullptr : found->second.get();
    }

    void Clear() { assets.clear(); }

private:
    PathOf pathOf;
    /// Null from the request until the asset has arrived.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
};

} // namespace Orbek
