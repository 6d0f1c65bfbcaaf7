#pragma once

#include "engine/base/Service.h"
#include "engine/platform/FileDescriptor.h"

#include <filesystem>
#include <set>

namespace Orbek {

/// The folder that holds everything the game writes, locked against a second copy of the game.
class DataDirectory : public Service<DataDirectory> {
public:
    /// Room below the folder for the longest name that the game gives a file there, suffixes and subfolders included:
    /// "resources/files/<hash>-<length>.tmp" takes 37, "player.es3.previous.tmp" 23.
    static constexpr std::size_t LongestName = 40;

    /// Creates the folder when needed. Throws `StartupError` when it cannot be written, leaves no room for the
    /// longest name, or is in use.
    explicit DataDirectory(const std::filesystem::path& folder);

    /// $XDG_DATA_HOME/<application>, or the same under ~/.local/share.
    static std::filesystem::path Default(std::string_view application);

    static std::filesystem::path File(const std::filesystem::path& name) { return Get().root / name; }

    /// Replaces a file as `Files::Replace` does. A full disk fails every file again and again, so a failure is logged
    /// only when no file is still waiting for its next good write.
    static bool Store(const std::filesystem::path& file, std::string_view bytes,
                      const std::filesystem::path& keepOldAs = {});

private:
    std::filesystem::path root;
    FileDescriptor lock;
    std::set<std::filesystem::path> unwritten;
};

} // namespace Orbek
