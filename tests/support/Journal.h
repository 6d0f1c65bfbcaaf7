#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace Orbek {

/// The lines that a local service provider has written.
inline std::vector<nlohmann::ordered_json> ReadJournal(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

/// The names of the journal's events that start with `prefix`, oldest first.
inline std::vector<std::string> JournalEvents(const std::filesystem::path& file, std::string_view prefix = "") {
    std::vector<std::string> names;
    for (const auto& line : ReadJournal(file))
        if (std::string name = line["event"]; name.starts_with(prefix))
            names.push_back(std::move(name));
    return names;
}

} // namespace Orbek
