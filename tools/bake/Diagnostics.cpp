/*
 * Collects faults in sets, so that the same reason at the same place is kept once, also after a
 * merge.
 */
#include "bake/Diagnostics.h"

namespace Orbek::Bake {

void Diagnostics::Error(const Location& where, std::string reason) {
    errors.insert({where, std::move(reason)});
}

void Diagnostics::Dangling(const Location& where, std::string reason) {
    (lenient ? warnings : errors).insert({where, std::move(reason)});
}

// Only a SourceError is caught; other exceptions pass through. What `work` recorded before the
// throw is kept.
bool Diagnostics::Guard(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const SourceError& error) {
        Error(error.where, error.what());
        return false;
    }
}

void Diagnostics::Merge(const Diagnostics& other) {
    errors.insert(other.errors.begin(), other.errors.end());
    warnings.insert(other.warnings.begin(), other.warnings.end());
}

} // namespace Orbek::Bake
