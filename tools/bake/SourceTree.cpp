/*
 * Loads a source folder into a sorted map once, and answers lookups from memory afterwards. Find
 * and List hand out pointers to the map's entries, and Lines hands out views into a file's text,
 * so the tree must outlive both. ReadFile and WriteFile are the disk access beneath it and turn a
 * failed stream into an exception.
 */
#include "bake/SourceTree.h"

#include <algorithm>
#include <fstream>

namespace Orbek::Bake {

namespace fs = std::filesystem;

std::string SourceFile::Stem() const {
    return fs::path(path).stem();
}

Location SourceFile::LocationOf(size_t offset) const {
    return {path, 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'))};
}

std::vector<SourceLine> SourceFile::Lines() const {
    std::vector<SourceLine> lines;
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Skipped lines still advance the number, so locations match the file.
        if (line.find_first_not_of(" \t") != std::string_view::npos && !line.starts_with('#'))
            lines.push_back({{path, number}, line});
    }
    return lines;
}

SourceTree::SourceTree(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~'))
            continue;
        const std::string path = entry.path().lexically_relative(root).generic_string();
        files.emplace(path, SourceFile{path, ReadFile(entry.path())});
    }
}

const SourceFile* SourceTree::Find(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

std::vector<const SourceFile*> SourceTree::List(std::string_view prefix, std::string_view suffix) const {
    std::vector<const SourceFile*> matches;
    // Paths that share a prefix are neighbours in the sorted map, so the walk ends at the first
    // without it.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(suffix))
            matches.push_back(&file->second);
    }
    return matches;
}

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The flush brings a full disk to light here; the stream's destructor would swallow the error.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Orbek::Bake
