#pragma once

#include "core/text/TextId.h"

#include <fmt/core.h>

#include <string>

namespace Orbek {

class TextBlock;

/// Every text is authored in the English font with one of its four looks; this keeps the look and changes the font.
namespace LocalizationText {

void SetLocalFontMap();
/// Whether the map is built and the fonts are loaded, which is so from the end of the preload on.
bool IsReady();

/// Gives the text the current language's font and the material of the same look.
void UpdateLocalTextUI(TextBlock* text);

/// The dictionary's text with "{0}", "{1}"... filled in. One whose places do not fit logs an error and comes as it is.
std::string Format(TextId id, fmt::format_args args);

/// For the shutdown.
void Reset();

} // namespace LocalizationText

/// A text in the current language: `Localized(TextId::UISettlementForm_battle_popup_bg_level_text, level)`.
template <class... Args>
std::string Localized(TextId id, const Args&... args) {
    return LocalizationText::Format(id, fmt::make_format_args(args...));
}

/// Shows a text that is translated already, such as a record's title, in the current language's font.
void SetLocalText(TextBlock* label, std::string_view text);

inline void SetLocalText(TextBlock& label, std::string_view text) {
    SetLocalText(&label, text);
}

/// Shows a text of the dictionary in the current language and its font. `label` is a pointer or a reference.
template <class Target, class... Args>
void SetLocalText(Target&& label, TextId id, const Args&... args) {
    SetLocalText(label, Localized(id, args...));
}

} // namespace Orbek
