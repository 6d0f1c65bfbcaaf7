#pragma once

#include "data/profile/UserData.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Orbek::Data {

/// A save that is there but cannot be opened or read: another user's, say, or a folder. It may well be whole, so it
/// is left as it is, and no new game may begin over it.
class UnopenableSave : public std::runtime_error {
public:
    UnopenableSave(std::filesystem::path file, std::string reason);

    std::filesystem::path file;
    std::string reason;
};

/// The file that holds the profile, with the previous good save beside it.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& path);

    /// The saved record. A save that is missing or damaged (it is moved aside) gives way to the previous one, which
    /// becomes the current save again; nothing when there is no save to go on from. Throws `UnopenableSave`, after
    /// logging it, when a save cannot be opened; both files are then left as they are, and nothing is saved.
    std::optional<UserData> Load();

    /// A failure is logged, once until a save succeeds again, and leaves the old file whole. So does a record that
    /// would make a save too large for `Load` to take.
    void Save(const UserData& record);

private:
    std::optional<UserData> ReadOrSetAside(const std::filesystem::path& path);

    std::filesystem::path current;
    std::filesystem::path previous;
    /// A file that could be neither read nor moved is still the player's, so nothing may replace it.
    bool mustNotWrite = false;
    bool wasRefused = false;
};

} // namespace Orbek::Data
