#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Orbek {

/// A file of lines that never grows beyond its limit: when it is full it becomes "<name>.old" and starts again.
/// Lines that cannot be written are dropped in silence, since this is where complaints would go.
class CappedFile {
public:
    static constexpr std::size_t DefaultLimit = 1 << 20;

    explicit CappedFile(std::filesystem::path path, std::size_t limit = DefaultLimit);

    void AppendLine(std::string_view line);

private:
    void Open();

    std::filesystem::path path;
    std::size_t limit;
    std::size_t size = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

} // namespace Orbek
