#pragma once

#include "engine/platform/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

/// A file of lines that never grows beyond its limit: when it is full it becomes "<name>.old" and starts again.
/// It writes only to a file of its own under its name: a link is never followed, and a link, a folder or a pipe in
/// its place is replaced by a new file. What cannot be written is said once on standard error, since the file may be
/// where complaints go.
class CappedFile {
public:
    static constexpr std::size_t DefaultLimit = 1 << 20;

    explicit CappedFile(std::filesystem::path path, std::size_t limit = DefaultLimit);

    /// False when the line could not be written.
    bool AppendLine(std::string_view line);
    /// Empty when lines can be written, else why not. Opens the file as a line would.
    std::string Problem();

private:
    void Open();
    void Rotate();
    void Complain(const std::string& said);

    std::filesystem::path path;
    std::size_t limit;
    std::size_t size = 0;
    std::optional<FileDescriptor> file;
    bool complained = false;
    std::string problem;
};

} // namespace Orbek
