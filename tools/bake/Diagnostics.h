#pragma once

#include <compare>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace Orbek::Bake {

/// A place in the content: a path below the content folder, and a line counted from 1.
struct Location {
    std::string file;
    int line = 1;

    auto operator<=>(const Location&) const = default;
};

struct Diagnostic {
    Location where;
    std::string reason;

    auto operator<=>(const Diagnostic&) const = default;
};

/// Thrown where a fault makes it pointless to go on; `Diagnostics::Guard` turns it into an error.
class SourceError : public std::runtime_error {
public:
    SourceError(Location location, const std::string& reason) : runtime_error(reason), where(std::move(location)) {}

    Location where;
};

/// What is wrong with the content, sorted by place. A fault in a widget is listed once, however often it is used.
class Diagnostics {
public:
    explicit Diagnostics(bool isLenient = false) : lenient(isLenient) {}

    void Error(const Location& where, std::string reason);
    /// A reference to something that does not exist: an error, or only a warning in a lenient bake.
    void Dangling(const Location& where, std::string reason);
    /// Runs `work`, recording a `SourceError` in place of letting it escape. False when there was one.
    bool Guard(const std::function<void()>& work);
    void Merge(const Diagnostics& other);

    const std::set<Diagnostic>& Errors() const { return errors; }
    const std::set<Diagnostic>& Warnings() const { return warnings; }

private:
    bool lenient;
    std::set<Diagnostic> errors;
    std::set<Diagnostic> warnings;
};

} // namespace Orbek::Bake
