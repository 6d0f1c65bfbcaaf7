/*
 * Stores the record of earlier bakes as text and reads it back. Nothing is escaped, so names and
 * output paths must hold no tab or line break.
 */
#include "bake/Manifest.h"

#include "bake/SourceTree.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

// A line for each job: its name, its fingerprint and its outputs, parted by tabs.
namespace Orbek::Bake {

Manifest LoadManifest(const std::filesystem::path& file) {
    Manifest manifest;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        // The number ends at a tab, which must be skipped, or the first output would read as
        // empty. "fonts/", 42, "a", "b" gives fingerprint 42 and two outputs.
        BakedJob& job = manifest[name];
        (fields >> job.fingerprint).ignore();
        for (std::string output; std::getline(fields, output, '\t');)
            job.outputs.push_back(output);
    }
    return manifest;
}

void SaveManifest(const Manifest& manifest, const std::filesystem::path& file) {
    std::string text;
    for (const auto& [name, job] : manifest) {
        text += fmt::format("{}\t{}", name, job.fingerprint);
        for (const std::string& output : job.outputs)
            text += '\t' + output;
        text += '\n';
    }
    WriteFile(file, text);
}

} // namespace Orbek::Bake
