/*
 * Splits markup into characters that carry their colour and link, plus the plain text. The parser
 * eats the view from the front, trying a tag first and otherwise taking one character. Open
 * colours form a stack, whereas a link is a single current index that a new link replaces.
 */
#include "engine/text/RichText.h"

#include <bit>

namespace Orbek {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The value of `name=value`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view nameAndEquals) {
    if (!tag.starts_with(nameAndEquals))
        return std::nullopt;
    tag.remove_prefix(nameAndEquals.size());
    // Quotes come off as a pair; a lone one stays part of the value.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        return tag.substr(1, tag.size() - 2);
    return tag;
}

class Parser {
public:
    RichText Parse(std::string_view markup) {
        // An upper bound, as a character takes at least one byte.
        result.characters.reserve(markup.size());
        while (!markup.empty())
            if (!TakeTag(markup))
                TakeText(markup);
        return std::move(result);
    }

private:
    bool TakeTag(std::string_view& markup) {
        const std::size_t end = markup.front() == '<' ? markup.find('>') : markup.npos;
        // A refused tag consumes nothing, so its bracket is taken as text and parsing goes on
        // right behind it: `<b>` yields three characters.
        if (end == markup.npos || !Apply(markup.substr(1, end - 1)))
            return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    void TakeText(std::string_view& markup) {
        const char* start = markup.data();
        const char32_t code = TakeCharacter(markup);
        result.characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), link});
        // Copies the source bytes, so malformed ones stay as they were here while `characters`
        // holds U+FFFD.
        result.plain.append(start, markup.data());
    }

    bool Apply(std::string_view tag) {
        if (const auto value = ValueOf(tag, "color=")) {
            const std::optional<Color> color = Color::Parse(*value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }
        if (const auto id = ValueOf(tag, "link=")) {
            link = static_cast<int>(result.links.size());
            result.links.emplace_back(*id);
            return true;
        }
        // A closing tag with nothing open is still swallowed.
        if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else if (tag == "/link")
            link = RichText::NoLink;
        return tag == "/color" || tag == "/link";
    }

    RichText result;
    std::vector<Color> colors;
    int link = RichText::NoLink;
};

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // Leading one bits give the sequence length: none for ASCII, while a single one marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // For E2 82 AC the lead leaves 2, and two rounds of six bits make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it begins the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

} // namespace Orbek
