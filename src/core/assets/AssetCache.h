#pragma once

#include "core/startup/GameEntry.h"
#include "engine/platform/Assets.h"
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

    /// Throws when the name has been requested before. An asset that fails to load is logged and left out, so that the
    /// start goes on without it.
    void Load(std::string_view name, std::function<void(const Asset&)> callback) {
        if (!assets.emplace(name, Entry{}).second) {
            throw FrameworkException("'{0}' has been requested already.", pathOf(name));
        }
        // Not a failure of the resource service's load, which would count among those that stop the start, and the
        // loading screen would say so while the game goes on.
        auto load = [this, key = std::string(name), path = pathOf(name), callback = std::move(callback)] {
            Entry& entry = assets[key];
            entry.answered = true;
            entry.asset = Assets::Load<Asset>(path);
            if (entry.asset && callback) {
                callback(*entry.asset);
            }
        };
        GameEntry::Resource().Request(std::move(load), ResourceManager::LogFailureOf(pathOf(name)));
    }

    void Unload(std::string_view name) {
        if (Find(name)) {
            assets.erase(assets.find(name));
            GameEntry::Resource().UnloadAsset(pathOf(name));
        }
    }

    /// Every request has been answered; also true without any.
    bool IsReady() const {
        return std::ranges::all_of(assets, [](const auto& entry) { return entry.second.answered; });
    }

    const Asset* Find(std::string_view name) const {
        const auto found = assets.find(name);
        return found == assets.end() ? nullptr : found->second.asset.get();
    }

    void Clear() { assets.clear(); }

private:
    struct Entry {
        bool answered = false;
        /// Null until the asset has arrived, and for good when it could not be loaded.
        std::shared_ptr<Asset> asset;
    };

    PathOf pathOf;
    std::map<std::string, Entry, std::less<>> assets;
};

} // namespace Orbek
