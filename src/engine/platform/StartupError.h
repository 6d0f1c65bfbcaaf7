#pragma once

#include <stdexcept>

namespace Orbek {

/// The game cannot start, for a reason that the player can understand from the one line in `what()`.
class StartupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace Orbek
