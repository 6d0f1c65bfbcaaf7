#pragma once

#include "engine/base/Service.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Orbek {

struct JsonLimits;

/// The baked asset tree. An asset path looks like "Assets/GameMain/Res/Atlas/Icons.spriteatlas".
///
/// An asset type `T` has `static std::shared_ptr<T> Load(const std::string& assetPath)`, which throws when it cannot
/// make one. Each asset is loaded once and shared. When a newer file that it reads can not be used, it is made from the
/// shipped files instead, so that no update can take away what the game shipped with. An asset whose files are read
/// only when it is first drawn must try those from an update while it loads.
class Assets : public Service<Assets> {
public:
    /// Finds a newer file that stands in for a shipped one.
    using Overlay = std::function<std::optional<std::filesystem::path>(std::string_view assetPath)>;
    /// Tells the asset paths that no newer file may stand in for.
    using Rule = std::function<bool(std::string_view assetPath)>;

    /// `root` is the folder that holds "Assets".
    explicit Assets(std::filesystem::path root, Rule alwaysShipped = {})
        : root(std::move(root)), alwaysShipped(std::move(alwaysShipped)) {}

    const std::filesystem::path& Root() const { return root; }
    /// Whoever sets the overlay leaves these out of it.
    static bool IsAlwaysShipped(std::string_view assetPath) {
        return Get().alwaysShipped && Get().alwaysShipped(assetPath);
    }
    void SetOverlay(Overlay newer) { overlay = std::move(newer); }

    static std::filesystem::path Locate(std::string_view assetPath);
    /// Whether a newer file stands in for the shipped one.
    static bool IsReplaced(std::string_view assetPath) { return Locate(assetPath) != Get().root / assetPath; }
    /// Throws when the file cannot be read.
    static std::string ReadBytes(std::string_view assetPath);
    /// Throws when the file cannot be read or is longer than `maxBytes`.
    static std::string ReadBytes(std::string_view assetPath, std::size_t maxBytes);
    /// Throws when the file cannot be read, is over the limits of its kind or cannot be parsed.
    static nlohmann::json ReadJson(std::string_view assetPath, const JsonLimits& limits);

    /// Throws when the asset cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Require(const std::string& assetPath) {
        return std::static_pointer_cast<T>(Get().Cached(assetPath, typeid(T), Make<T>));
    }

    /// Gives null when the asset cannot be loaded, and logs an error the first time.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetPath) {
        try {
            return Require<T>(assetPath);
        } catch (const KnownFailure&) {
            return nullptr;
        } catch (const std::exception& error) {
            ReportFailure(assetPath, error);
            return nullptr;
        }
    }

    /// Keeps an asset until shutdown even if it is released, so that plain pointers into it stay good.
    template <class T>
    static std::shared_ptr<T> Pin(std::shared_ptr<T> asset) {
        Get().pinned.push_back(asset);
        return asset;
    }

    /// Forgets an asset, or that it could not be loaded; it goes when its last user lets go of it.
    static void Release(const std::string& assetPath);
    /// For when the files have changed: what is loaded stays as it is for its users, and is loaded anew for the next.
    static void ReleaseAll() {
        Get().cache.clear();
        Get().failures.clear();
    }

private:
    /// An asset that has failed before fails again with the same words, without reading its files anew.
    struct KnownFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    using Maker = std::shared_ptr<void> (*)(const std::string&);

    template <class T>
    static std::shared_ptr<void> Make(const std::string& assetPath) {
        return T::Load(assetPath);
    }
    std::shared_ptr<void> Cached(const std::string& assetPath, std::type_index type, Maker make);
    std::shared_ptr<void> MadeOrShipped(const std::string& assetPath, Maker make);
    static void ReportFailure(const std::string& assetPath, const std::exception& error);

    std::filesystem::path root;
    Rule alwaysShipped;
    Overlay overlay;
    /// While an asset is made again from the shipped files.
    bool shippedOnly = false;
    /// How many times a newer file has been found.
    int newerFound = 0;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    /// What each asset that could not be loaded failed with. Templates name the same picture many times, and each
    /// would read the damaged file again and log it again.
    std::map<std::pair<std::string, std::type_index>, std::string> failures;
    std::vector<std::shared_ptr<void>> pinned;
};

} // namespace Orbek
