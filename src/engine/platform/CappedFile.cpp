#include "engine/platform/CappedFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace Orbek {
namespace {

// A pipe would hold the game until something read it, so none is waited for.
constexpr int AppendFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// A regular file that has no other name, which lines written to it can reach through.
bool IsOwnFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

int Opened(int descriptor) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

/// Gives -1 with errno set when the name cannot be had for a file of the game's own.
int OpenToAppend(const std::filesystem::path& path) {
    int descriptor = open(path.c_str(), AppendFlags, 0644);
    struct stat status {};
    if (descriptor >= 0) {
        if (fstat(descriptor, &status) == 0 && IsOwnFile(status))
            return Opened(descriptor);
        close(descriptor);
    }
    const int error = errno;
    if (lstat(path.c_str(), &status) != 0 || IsOwnFile(status)) {
        errno = error;
        return -1;
    }
    const bool isFolder = S_ISDIR(status.st_mode);
    if ((isFolder ? rmdir(path.c_str()) : unlink(path.c_str())) != 0) {
        // Said as "Is a directory" rather than "Directory not empty".
        errno = isFolder ? EISDIR : errno;
        return -1;
    }
    descriptor = open(path.c_str(), AppendFlags | O_EXCL, 0644);
    return descriptor < 0 ? -1 : Opened(descriptor);
}

std::string CannotWrite(const std::filesystem::path& path, int error) {
    return fmt::format("cannot write to {}: {}", path.string(), std::generic_category().message(error));
}

} // namespace

CappedFile::CappedFile(std::filesystem::path path, std::size_t limit) : path(std::move(path)), limit(limit) {}

bool CappedFile::AppendLine(std::string_view line) {
    line = line.substr(0, limit - 1);
    if (!file)
        Open();
    if (file && size + line.size() + 1 > limit)
        Rotate();
    if (!file)
        return false;
    std::string bytes;
    bytes.reserve(line.size() + 1);
    bytes.append(line) += '\n';
    const ssize_t written = write(file->Get(), bytes.data(), bytes.size());
    if (written < 0) {
        Complain(CannotWrite(path, errno));
        return false;
    }
    size += static_cast<std::size_t>(written);
    return true;
}

std::string CappedFile::Problem() {
    if (!file)
        Open();
    return file ? std::string() : problem;
}

void CappedFile::Open() {
    file.reset();
    const int descriptor = OpenToAppend(path);
    if (descriptor < 0)
        return Complain(CannotWrite(path, errno));
    file.emplace(descriptor);
    struct stat status {};
    size = fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    complained = false;
}

void CappedFile::Rotate() {
    const std::filesystem::path old = std::filesystem::path(path) += ".old";
    std::error_code error;
    std::filesystem::rename(path, old, error);
    if (error) {
        // Perhaps an empty folder stands in the way, which a file cannot replace.
        std::error_code ignored;
        std::filesystem::remove(old, ignored);
        std::filesystem::rename(path, old, error);
    }
    if (!error)
        return Open();
    // The older lines go, so that the file keeps to its limit and goes on taking new ones.
    Complain(fmt::format("cannot keep the older lines of {} in {}: {}", path.string(), old.string(), error.message()));
    if (ftruncate(file->Get(), 0) == 0)
        size = 0;
    else
        file.reset();
}

void CappedFile::Complain(const std::string& said) {
    problem = said;
    if (std::exchange(complained, true))
        return;
    // Not fmt::print, which throws when standard error leads to the very disk that is full.
    std::fputs(fmt::format("orbek: {}\n", said).c_str(), stderr);
}

} // namespace Orbek
