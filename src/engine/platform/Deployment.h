#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Orbek {

/// The settings that differ between one installation of the game and another: addresses, ids and keys.
/// The shipped file declares every setting; a second file may override some. A setting that is not there reads as
/// empty.
class Deployment : public Service<Deployment> {
public:
    /// Either path may be empty. Throws `StartupError` for a file that is not a JSON object, and for an override that
    /// names no shipped setting or has another type.
    Deployment(const std::filesystem::path& shipped, const std::filesystem::path& overrides);

    static std::string Text(std::string_view key);
    static bool Flag(std::string_view key);
    static std::vector<std::string> TextList(std::string_view key);

    using Value = std::variant<std::string, bool, std::vector<std::string>>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    template <class T>
    static T Read(std::string_view key);

    Values values;
};

} // namespace Orbek
