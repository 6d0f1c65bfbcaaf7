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

    /// Throws when the name has been requested before. An asset that fails to load is logged and left out, so that the
    /// start goes on without it.
    void Load(std::string_view name, std::function<void(const Asset&)> callback) {
        if (!assets.emplace(name, Entry{}).second) {
            throw FrameworkException("'{0}' has been requested already.", pathOf(name));
        }
        auto keep = [this, key = std::string(name), callback = std::move(callback)](std::shared_ptr<Asset> asset) {
            assets[key] = {true, asset};
            if (callback) {
                callback(*asset);
            }
        };
        auto leaveOut = [this, key = std::string(name),
                         log = ResourceManager::LogFailureOf(pathOf(name))](const std::string& errorMessage) {
            log(errorMessage);
            assets[key].answered = true;
        };
        GameEntry::Resource().LoadAsset<Asset>(pathOf(name), std::move(keep), std::move(leaveOut));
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
