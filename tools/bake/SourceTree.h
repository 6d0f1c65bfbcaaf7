#pragma once

#include "bake/Diagnostics.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek::Bake {

struct SourceLine {
    Location where;
    std::string_view text;
};

struct SourceFile {
    /// Below the tree's root, such as "tables/Unit.tsv".
    std::string path;
    std::string text;

    /// The file's name without folder or extension.
    std::string Stem() const;
    Location LocationOf(size_t offset) const;
    /// Every line but the blank ones and those that start with '#'.
    std::vector<SourceLine> Lines() const;
};

/// Every file below a folder, read once. Hidden files and editors' backups are left out.
class SourceTree {
public:
    explicit SourceTree(const std::filesystem::path& root);

    const SourceFile* Find(const std::string& path) const;
    /// The files whose path starts with `prefix` and ends with `suffix`, sorted by path.
    std::vector<const SourceFile*> List(std::string_view prefix, std::string_view suffix = {}) const;

private:
    std::map<std::string, SourceFile, std::less<>> files;
};

/// Both throw `std::runtime_error` on failure. Writing creates the missing folders.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Orbek::Bake
