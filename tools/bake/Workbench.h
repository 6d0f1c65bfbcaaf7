#pragma once

#include "bake/Diagnostics.h"

#include <filesystem>
#include <string>

namespace Orbek::Bake {

/// A temporary folder in which other programs are run. It goes with this object.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::filesystem::path operator/(const std::string& file) const { return folder / file; }

    /// Runs a command line, without a shell, and gives all that it printed. A failure is blamed on `source`.
    std::string Run(const std::string& commandLine, const Location& source) const;

private:
    std::filesystem::path folder;
};

} // namespace Orbek::Bake
