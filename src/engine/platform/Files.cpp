/*
 * Reads and writes whole files, with care for what is left on disk after a failure or a crash.
 * Replace writes a ".tmp" neighbour through WriteAndSync, gives the old file its second name
 * through KeepAs, and only then renames the new one into place. The readers give nothing when a
 * read fails.
 */
#include "engine/platform/Files.h"

#include "engine/platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>

namespace Orbek::Files {
namespace fs = std::filesystem;
namespace {

// To be called straight after the call that failed, before another one overwrites errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(CreateFresh(path));
    if (!file.IsOpen())
        return LastError();
    // A write may take fewer bytes than offered or be interrupted by a signal, so the loop drops
    // what went out and goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    // Without this, the rename that follows could reach the disk before the bytes do, and a power
    // cut would leave an incomplete file under the final name.
    return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

/// Gives the file a second name, so that there is no moment at which it lacks its first.
void KeepAs(const fs::path& path, const fs::path& name) {
    // A hard link cannot replace an existing file but a rename can, hence the detour. On a first
    // write there is no old file: link and copy both fail, and the name is left as it was.
    const fs::path pending = WithSuffix(name, ".tmp");
    std::error_code error;
    fs::remove(pending, error);
    fs::create_hard_link(path, pending, error);
    if (error)
        fs::copy_file(path, pending, error);
    if (!error)
        fs::rename(pending, name, error);
}

} // namespace

std::optional<std::string> Read(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadUpTo(const fs::path& path, std::size_t maxBytes) {
    std::error_code ignored;
    return ReadUpTo(path, maxBytes, ignored);
}

std::optional<std::string> ReadUpTo(const fs::path& path, std::size_t maxBytes, std::error_code& error) {
    error.clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // The type is asked of the open descriptor, so it is that of the very file read below, even if
    // the name has since passed to another.
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode))
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(status.st_mode))
        error = NotARegularFile();
    if (error)
        return std::nullopt;

    // A limit of 10 wants 11 bytes, so a longer file shows itself by its length. At SIZE_MAX the
    // sum would wrap to 0 and nothing would be read, so there no byte is added.
    const std::size_t wanted = maxBytes + (maxBytes < SIZE_MAX);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (bytes.size() < wanted) {
        const ssize_t got = read(file.Get(), chunk.data(), std::min(chunk.size(), wanted - bytes.size()));
        if (got == 0)
            break;
        if (got > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
    }
    return bytes;
}

int CreateFresh(const fs::path& path, mode_t mode) {
    std::error_code ignored;
    fs::remove(path, ignored);
    // Should anything take the name again in the meantime, this fails rather than follow it.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

std::error_code NotARegularFile() {
    struct Category final : std::error_category {
        const char* name() const noexcept override { return "files"; }
        std::string message(int) const override { return "it is not a regular file"; }
    };
    // An error_code keeps a pointer to its category, and categories are compared by address, so
    // there must be a single one that outlives the call.
    static const Category category;
    return {1, category};
}

std::string Reason(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory)
        return "there is no such file";
    if (error == std::errc::is_a_directory)
        return "it is a folder";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "permission is denied";
    std::string message = error.message();
    // The message is meant to go inside a sentence: "Input/output error" becomes "input/output
    // error".
    if (!message.empty() && error.category() == std::generic_category())
        message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

std::error_code Replace(const fs::path& path, std::string_view bytes, const fs::path& keepOldAs) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    const fs::path pending = WithSuffix(path, ".tmp");
    std::error_code error = WriteAndSync(pending, bytes);
    if (!error) {
        if (!keepOldAs.empty())
            KeepAs(path, keepOldAs);
        fs::rename(pending, path, error);
    }
    if (error) {
        fs::remove(pending, ignored);
        return error;
    }
    // The rename is a change to the folder, so the folder is synced as well. A failure here is not
    // reported, as the new file is already in place.
    const FileDescriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.Get());
    return {};
}

std::optional<fs::path> SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = WithSuffix(path, ".damaged");
    // An error while looking counts as a free name, which ends the loop and leaves the verdict to
    // the rename.
    for (int attempt = 2; fs::exists(aside, error); ++attempt)
        aside = WithSuffix(path, ".damaged-" + std::to_string(attempt));
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

fs::path ExecutableDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Orbek::Files
