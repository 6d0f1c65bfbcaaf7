#pragma once

#include "data/profile/UserData.h"

#include <filesystem>
#include <optional>

namespace Orbek::Data {

/// The file that holds the profile, with the previous good save beside it.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& path);

    /// The saved record. A save that is missing or cannot be read (it is moved aside) gives way to the previous one,
    /// which becomes the current save again; nothing when there is no save to go on from.
    std::optional<UserData> Load();

    /// A failure is logged, once until a save succeeds again, and leaves the old file whole.
    void Save(const UserData& record);

private:
    std::optional<UserData> ReadOrSetAside(const std::filesystem::path& path);

    std::filesystem::path current;
    std::filesystem::path previous;
    /// A file that could be neither read nor moved is still the player's, so nothing may replace it.
    bool mustNotWrite = false;
};

} // namespace Orbek::Data
