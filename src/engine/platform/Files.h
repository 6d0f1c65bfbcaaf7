#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Orbek::Files {

/// The whole of a regular file, or nothing when it is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);
/// The whole of a regular file of at most `maxBytes`; of a longer one, a byte more than that, so that the reader can
/// tell it from one of just that length and refuse it. Nothing when it is missing or unreadable.
std::optional<std::string> ReadUpTo(const std::filesystem::path& path, std::size_t maxBytes);
/// The same, with `error` saying why there is nothing: `std::errc::no_such_file_or_directory` when the file is missing,
/// `NotARegularFile()` for a FIFO or a device, which is never waited for, or what opening or reading it met.
std::optional<std::string> ReadUpTo(const std::filesystem::path& path, std::size_t maxBytes, std::error_code& error);

/// A name that is there but is neither a regular file nor a folder.
std::error_code NotARegularFile();
/// Why a file could not be read, in a few words for a message: "there is no such file", "it is a folder", ...
std::string Reason(const std::error_code& error);

/// A new, empty file of that name, opened for writing, or -1 with `errno` set. Whatever stood there before, a file, a
/// link, a pipe or an empty folder, is removed first, so that the bytes go into no other file and no writer waits for
/// a reader. The caller closes it.
int CreateFresh(const std::filesystem::path& path, mode_t mode = 0644);

/// Replaces a file by write, fsync and rename, creating its folder when needed. Whatever fails, and whenever the
/// process dies, `path` holds either the old bytes or the new ones. With `keepOldAs`, the old file stays under that
/// name.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes,
                                      const std::filesystem::path& keepOldAs = {});

/// Renames a damaged file to the first free "<name>.damaged", "<name>.damaged-2", ... and returns that name.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// The folder of the running program.
std::filesystem::path ExecutableDirectory();

} // namespace Orbek::Files
