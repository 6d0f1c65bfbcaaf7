#include "engine/platform/CappedFile.h"

namespace Orbek {

CappedFile::CappedFile(std::filesystem::path path, std::size_t limit) : path(std::move(path)), limit(limit) {}

void CappedFile::AppendLine(std::string_view line) {
    line = line.substr(0, limit - 1);
    if (!file)
        Open();
    if (file && size + line.size() + 1 > limit) {
        std::error_code error;
        std::filesystem::rename(path, std::filesystem::path(path) += ".old", error);
        if (error)
            return;
        Open();
    }
    if (!file)
        return;
    size += std::fwrite(line.data(), 1, line.size(), file.get()) + 1;
    std::fputc('\n', file.get());
    std::fflush(file.get());
}

void CappedFile::Open() {
    file.reset(std::fopen(path.c_str(), "ae"));
    std::error_code error;
    const auto existing = std::filesystem::file_size(path, error);
    size = error ? 0 : existing;
}

} // namespace Orbek
