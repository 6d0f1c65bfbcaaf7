#pragma once

#include <filesystem>

namespace Orbek {

/// A fresh data directory that is removed with all it holds, so that a bot never plays on somebody's save.
class ScratchDirectory {
public:
    /// Throws `StartupError` when none can be made.
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Orbek
