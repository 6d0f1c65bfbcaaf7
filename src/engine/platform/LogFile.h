#pragma once

#include "engine/base/Lifetime.h"
#include "engine/platform/CappedFile.h"

namespace Orbek {

/// Copies every log line into a file, and warnings and errors to standard error too; every line while the file
/// cannot be written.
class LogFile {
public:
    explicit LogFile(std::filesystem::path path);

    /// Error and fatal lines so far.
    int ErrorCount() const { return errorCount; }

private:
    CappedFile file;
    int errorCount = 0;
    LifetimeSource listening;
};

} // namespace Orbek
