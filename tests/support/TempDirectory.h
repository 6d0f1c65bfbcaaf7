/*
 * Makes a uniquely named folder under the system's temporary path and deletes it when the object
 * goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Orbek {

/// A fresh folder that is removed with all it holds.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "orbek-XXXXXX";
        // mkdtemp writes the chosen name over the six X's, so it needs a buffer that it may
        // change.
        path = mkdtemp(pattern.data());
    }
    // A copy would remove the folder while the other object still used it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }

private:
    std::filesystem::path path;
};

} // namespace Orbek
