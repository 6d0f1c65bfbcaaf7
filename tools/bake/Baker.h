#pragma once

#include "bake/Diagnostics.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Orbek::Bake {

struct BakeOptions {
    std::filesystem::path contentFolder;
    /// Receives "Assets/GameMain/", and beside it the record of what was baked from what.
    std::filesystem::path outputFolder;
    /// The baker's own source folders: a change in them bakes everything again.
    std::vector<std::filesystem::path> codeFolders = {};
    /// Makes dangling references warnings, so that content which depends on other content can be written first.
    bool lenient = false;
};

struct BakeResult {
    Diagnostics diagnostics;
    /// The jobs that were not up to date.
    std::vector<std::string> jobsRun;
};

/// Brings the asset tree up to date with the content. A job that fails keeps its old outputs and runs again next time.
BakeResult BakeContent(const BakeOptions& options);

} // namespace Orbek::Bake
