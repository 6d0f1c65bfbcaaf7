#include "engine/platform/DataDirectory.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Orbek {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, int error) {
    if (error == ENAMETOOLONG)
        throw StartupError(
            fmt::format("the path of the data directory {} is too long to keep the save in", folder.string()));
    throw StartupError(fmt::format("cannot write to the data directory {}: {}", folder.string(),
                                   std::generic_category().message(error)));
}

/// Makes and removes a file of the longest name that the game gives one, so that a folder whose path leaves too little
/// room for it is refused at once rather than when the first backup is due.
void TryLongestName(const std::filesystem::path& folder) {
    std::string name = ".longest-name";
    name.resize(DataDirectory::LongestName, '-');
    const std::filesystem::path probe = folder / name;
    const int file = Files::CreateFresh(probe, 0600);
    if (file < 0)
        Refuse(folder, errno);
    close(file);
    unlink(probe.c_str());
}

/// A path that leaves no room for the longest name is refused before any of its folders is made.
void RefuseTooLong(const std::filesystem::path& folder) {
    bool tooLong = folder.native().size() + 1 + DataDirectory::LongestName >= PATH_MAX;
    for (const std::filesystem::path& part : folder)
        tooLong = tooLong || part.native().size() > NAME_MAX;
    if (tooLong)
        Refuse(folder, ENAMETOOLONG);
}

/// The folder itself is what is locked: no file within it can be deleted or swapped to let a second copy in.
int OpenFolder(const std::filesystem::path& folder) {
    RefuseTooLong(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Refuse(folder, error.value());
    // Root may write where the mode says it may not, but not to a file system that cannot be written at all.
    if (access(folder.c_str(), W_OK) != 0)
        Refuse(folder, errno);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        Refuse(folder, errno);
    return descriptor;
}

/// Whether the folder under its name is still the one that was locked, and not another moved or linked in its place,
/// which a second copy of the game may hold.
bool IsStillAt(const std::filesystem::path& folder, int locked) {
    struct stat named {
    }, held{};
    return stat(folder.c_str(), &named) == 0 && fstat(locked, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

} // namespace

DataDirectory::DataDirectory(const std::filesystem::path& folder)
    : root(std::filesystem::absolute(folder)), lock(OpenFolder(root)) {
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("another copy of the game is already running on {}", root.string()));
    TryLongestName(root);
}

bool DataDirectory::Store(const std::filesystem::path& file, std::string_view bytes,
                          const std::filesystem::path& keepOldAs) {
    DataDirectory& directory = Get();
    const bool isLocked = IsStillAt(directory.root, directory.lock.Get());
    const std::error_code error = isLocked ? Files::Replace(file, bytes, keepOldAs) : std::error_code();
    if (isLocked && !error) {
        directory.unwritten.erase(file);
        return true;
    }
    if (directory.unwritten.empty())
        Log::Error("Progress cannot be saved in '{}': {}. The game keeps trying.", directory.root.string(),
                   isLocked ? error.message() : "another folder has taken its place since the game started");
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
