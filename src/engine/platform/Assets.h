#pragma once

#include "engine/base/Service.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Orbek {

struct JsonLimits;

/// The files that one thing is made from while it is made: an update's where the update has one, or the shipped ones
/// alone. It remembers whether it handed out a file of an update, so that whatever fails on one can be made again from
/// the shipped files.
class AssetSource {
public:
    /// `assetPath` is what is made, and names the files beside it.
    explicit AssetSource(std::string assetPath, bool shippedOnly = false);

    const std::string& AssetPath() const { return assetPath; }
    bool ShippedOnly() const { return shippedOnly; }
    /// Whether any file handed out so far is an update's.
    bool HandedOutUpdate() const { return handedOutUpdate; }

    /// The asset path of a file that the asset names relative to its own folder, such as an atlas's page. Throws before
    /// anything is opened when the name leaves the asset tree.
    std::string Beside(std::string_view fileName) const;

    /// The file that serves `path`. Throws when `path` leaves the asset tree.
    std::filesystem::path Locate(std::string_view path);
    std::filesystem::path Locate() { return Locate(assetPath); }
    /// Throws when the file cannot be read or is longer than `maxBytes`, and reads no more than that.
    std::string ReadBytes(std::string_view path, std::size_t maxBytes);
    std::string ReadBytes(std::size_t maxBytes) { return ReadBytes(assetPath, maxBytes); }
    /// Throws when the file cannot be read, is over the limits of its kind or cannot be parsed.
    nlohmann::json ReadJson(std::string_view path, const JsonLimits& limits);
    nlohmann::json ReadJson(const JsonLimits& limits);

    /// The shipped files of the same asset, when the game ships one.
    std::optional<AssetSource> Shipped() const;
    /// What the game needs of an update's asset is what the code was written against, which is all that the shipped
    /// one holds: throws unless `offered` has every part that `shipped` names. It may add to them.
    static void RequireAllOf(const std::set<std::string>& shipped, const std::set<std::string>& offered);

private:
    std::string assetPath;
    bool shippedOnly;
    bool handedOutUpdate = false;
};

/// The baked asset tree. An asset path looks like "Assets/GameMain/Res/Atlas/Icons.spriteatlas".
///
/// An asset type `T` has `static std::shared_ptr<T> Load(AssetSource& files)`, which reads every file through `files`,
/// checks what it makes against what the game needs of it, and throws when it cannot make one. Each asset is loaded
/// once and shared. When it fails on a file of an update, it is made again from the shipped files, so that no update
/// can take away what the game shipped with.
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

    /// The file of an update that stands in for the shipped one, if there is one.
    static std::optional<std::filesystem::path> Newer(std::string_view assetPath);
    /// The file that serves `assetPath` now, for what only asks whether it is there or hands it to another program.
    static std::filesystem::path Locate(std::string_view assetPath);
    /// Whether an asset path stays inside the asset tree.
    static bool IsInside(std::string_view assetPath);

    /// Runs `make` on the files that an update offers and, when that throws after it was handed a file of the update,
    /// once more on the shipped files alone, and warns of the update's file once. The one way by which whatever the
    /// game makes from a release gives way to what it shipped with.
    template <class Made, class Make>
    static Made MadeOrShipped(const std::string& assetPath, Make&& make) {
        AssetSource newest(assetPath);
        try {
            return make(newest);
        } catch (const std::exception& error) {
            if (!newest.HandedOutUpdate())
                throw;
            WarnOfUpdate(assetPath, error);
        }
        AssetSource shipped(assetPath, true);
        return make(shipped);
    }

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

    using Maker = std::shared_ptr<void> (*)(AssetSource&);

    template <class T>
    static std::shared_ptr<void> Make(AssetSource& files) {
        return T::Load(files);
    }
    std::shared_ptr<void> Cached(const std::string& assetPath, std::type_index type, Maker make);
    static void WarnOfUpdate(const std::string& assetPath, const std::exception& error);
    static void ReportFailure(const std::string& assetPath, const std::exception& error);

    std::filesystem::path root;
    Rule alwaysShipped;
    Overlay overlay;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    /// What each asset that could not be loaded failed with. Templates name the same picture many times, and each
    /// would read the damaged file again and log it again.
    std::map<std::pair<std::string, std::type_index>, std::string> failures;
    std::vector<std::shared_ptr<void>> pinned;
};

} // namespace Orbek
