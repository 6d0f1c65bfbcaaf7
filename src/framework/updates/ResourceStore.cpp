/*
 * Decides for each asset path whether a downloaded file stands in for the shipped one, through a
 * lookup handed to `Assets` that reads `overlay`. The constructor reads the two lists on the disk,
 * rebuilds the overlay from the installed one and then clears out files that neither needs.
 * Afterwards `Add` stores files, and `Install` turns a list whose files are all present into the
 * new overlay. Both ways into effect keep the same order: check the set-aside records, build the
 * whole overlay, let the guard write its mark, and only then swap.
 */
#include "framework/updates/ResourceStore.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Version.h"
#include "framework/FrameworkException.h"

#include <set>

namespace Orbek {
namespace fs = std::filesystem;
namespace {

/// Leaves out what no release may replace. Lists on the disk pass through here too, since an older program may have
/// written them.
VersionList Heeded(VersionList list) {
    std::erase_if(list.resources, [&](const ResourceInfo& resource) {
        if (!Assets::IsAlwaysShipped(resource.name)) {
            return false;
        }
        Log::Warning("Resource '{0}' of version '{1}' is ignored: it always comes with the game.",
                     Excerpt(resource.name), list.version);
        return true;
    });
    return list;
}

// No text gives nothing silently; text that does not parse gives nothing with a warning, so a
// broken list counts as no list and does not stop the start.
std::optional<VersionList> ReadList(const fs::path& path) {
    const auto text = Files::ReadUpTo(path, VersionList::MaxTextLength);
    try {
        return text ? std::optional(Heeded(VersionList::Parse(*text))) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("Can not read '{0}': {1}.", path.string(), error.what());
        return std::nullopt;
    }
}

void Write(const fs::path& path, std::string_view bytes) {
    if (const std::error_code error = Files::Replace(path, bytes)) {
        throw FrameworkException("Can not write '{0}': {1}", path.string(), error.message());
    }
}

bool Holds(const fs::path& path, const PackedFile& file) {
    const auto bytes = Files::Read(path);
    return bytes && file.Describes(*bytes);
}

} // namespace

ResourceStore::ResourceStore(const fs::path& folder)
    : guard(folder), filesFolder(folder / "files"), latestFile(folder / "latest.json"),
      // A newer program starts from its own shipped files, not from what an older one installed.
      installedFile(folder / fmt::format("installed-{0}.json", ApplicationVersion())), latest(ReadList(latestFile)) {
    if (auto list = ReadList(installedFile); list && !IsSetAside(*list)) {
        auto whole = OverlayFor(*list);
        if (!whole) {
            Log::Warning("Resource version '{0}' is damaged; starting from the shipped files.", list->version);
        } else {
            // The mark is written before `overlay` is filled. When that throws, `overlay` and
            // `installed` stay empty, so no release runs that a failed start could not be counted
            // against.
            try {
                Guard(*list, *whole);
                overlay = std::move(*whole);
                installed = std::move(*list);
            } catch (const std::exception& error) {
                Log::Warning("{0}; starting from the shipped files.", error.what());
            }
        }
    }
    // Comes after the overlay is settled, since its files are among those kept.
    RemoveUnlistedFiles();
    Assets::Get().SetOverlay([this](std::string_view assetPath) {
        const auto found = overlay.find(assetPath);
        return found == overlay.end() ? std::nullopt : std::optional(found->second);
    });
}

ResourceStore::~ResourceStore() {
    Assets::Get().SetOverlay({});
}

void ResourceStore::SetLatest(VersionList list) {
    list = Heeded(std::move(list));
    // Memory follows the disk: when the write throws, `latest` still holds the earlier list.
    Write(latestFile, list.ToText());
    latest = std::move(list);
}

void ResourceStore::Add(const PackedFile& file, std::string_view plainBytes) {
    Write(filesFolder / file.PlainName(), plainBytes);
}

bool ResourceStore::Install(const VersionList& list) {
    if (IsSetAside(list)) {
        return false;
    }
    auto next = OverlayFor(list);
    if (!next) {
        throw FrameworkException("A file of resource version '{0}' has gone missing", list.version);
    }
    Guard(list, *next);
    if (const std::string text = list.ToText(); Files::Read(installedFile) != text) {
        Write(installedFile, text);
    }
    installed = list;
    // Files are named after their contents, so equal paths mean equal files. A list that differs
    // only in its version number is recorded above, yet returns false here and leaves the loaded
    // assets alone.
    if (*next == overlay) {
        return false;
    }
    overlay = std::move(*next);
    Assets::ReleaseAll();
    return true;
}

bool ResourceStore::IsSetAside(const VersionList& list) const {
    if (!guard.IsSetAside(list)) {
        return false;
    }
    Log::Info("Resource version '{0}' was set aside after a start with it failed, and stays so.", list.version);
    return true;
}

void ResourceStore::Guard(const VersionList& list, const Overlay& files) {
    guard.Try(files.empty() ? std::nullopt : std::optional(list));
}

bool ResourceStore::IsShipped(const ResourceInfo& resource) {
    return Holds(Assets::Get().Root() / resource.name, resource.file);
}

bool ResourceStore::IsDownloaded(const PackedFile& file) const {
    return Holds(filesFolder / file.PlainName(), file);
}

std::optional<ResourceStore::Overlay> ResourceStore::OverlayFor(const VersionList& list) const {
    Overlay newer;
    for (const ResourceInfo& resource : list.resources) {
        if (IsShipped(resource)) {
            continue;
        }
        // One missing resource spoils the list: with one of three shipped, one downloaded and one
        // lacking, the result is nothing, not an overlay of one entry.
        if (!IsDownloaded(resource.file)) {
            return std::nullopt;
        }
        newer.emplace(resource.name, filesFolder / resource.file.PlainName());
    }
    return newer;
}

void ResourceStore::RemoveUnlistedFiles() const {
    std::set<fs::path> listed;
    for (const auto& [name, file] : overlay) {
        listed.insert(file);
    }
    // Files of the latest list stay even when not in effect, so an update that was cut short need
    // not fetch them again.
    if (latest) {
        for (const ResourceInfo& resource : latest->resources) {
            listed.insert(filesFolder / resource.file.PlainName());
        }
    }
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(filesFolder, ignored)) {
        if (!listed.contains(entry.path())) {
            fs::remove(entry.path(), ignored);
        }
    }
}

} // namespace Orbek
