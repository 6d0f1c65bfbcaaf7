#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Orbek {

/// Reports a misuse of a framework module, or data that it cannot read.
class FrameworkException : public std::runtime_error {
public:
    template <class... Args>
    explicit FrameworkException(fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)) {}
};

} // namespace Orbek
