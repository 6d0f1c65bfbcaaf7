#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

/// Takes the first character off a non-empty UTF-8 text; a malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// A text with its `<color>` and `<link>` tags read. Anything else in angle brackets is ordinary text.
struct RichText {
    static constexpr int NoLink = -1;

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        /// An index into `links`.
        int link = NoLink;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;
    /// The characters again, as UTF-8.
    std::string plain;

    static RichText Parse(std::string_view markup);
};

} // namespace Orbek
