#include "engine/platform/DataDirectory.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace Orbek {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        const bool writable = access(folder.c_str(), W_OK) == 0;
        const int file = writable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
        if (file >= 0)
            return file;
        error.assign(errno, std::generic_category());
    }
    throw StartupError(fmt::format("cannot write to the data directory {}: {}", folder.string(), error.message()));
}

} // namespace

DataDirectory::DataDirectory(const std::filesystem::path& folder)
    : root(std::filesystem::absolute(folder)), lock(OpenLockFile(root)) {
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("another copy of the game is already running on {}", root.string()));
}

bool DataDirectory::Store(const std::filesystem::path& file, std::string_view bytes,
                          const std::filesystem::path& keepOldAs) {
    DataDirectory& directory = Get();
    const std::error_code error = Files::Replace(file, bytes, keepOldAs);
    if (!error) {
        directory.unwritten.erase(file);
        return true;
    }
    if (directory.unwritten.empty())
        Log::Error("Progress cannot be saved in '{}': {}. The game keeps trying.", directory.root.string(),
                   error.message());
    directory.unwritten.insert(file);
    return false;
}

std::filesystem::path DataDirectory::Default(std::string_view application) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / application;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / application;
    throw StartupError("there is no home directory to keep the save in; name a folder with --data-dir");
}

} // namespace Orbek
