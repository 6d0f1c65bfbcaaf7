/*
 * Switches a text's font and material to those of the current language and fills in dictionary
 * texts. SetLocalFontMap has to run before UpdateLocalTextUI, which finds a text's present pair in
 * that map and replaces it. Reset empties the map, after which IsReady is false.
 */
#include "core/text/LocalizationText.h"

#include "core/assets/LoadCaches.h"
#include "core/assets/LocalFonts.h"
#include "core/startup/GameEntry.h"
#include "core/text/TextFormat.h"
#include "engine/platform/Log.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orbek {
namespace {

/// From a font's and a material's name to the pair that gives the same look in each language.
std::map<std::pair<std::string_view, std::string_view>, std::map<LanguageId, const LocalFont*>> localFontMap;

/// A copy of a material has the look of its original.
std::string_view OriginalName(std::string_view materialName) {
    // A name without the suffix makes find return npos, and so comes back whole.
    return materialName.substr(0, materialName.find(" (Instance)"));
}

// A null asset has an empty name. The name may be a member function or a data member, as
// std::invoke takes both.
template <class Asset, class Name>
std::string_view NameOf(const Asset* asset, Name name) {
    return asset ? std::string_view(std::invoke(name, *asset)) : std::string_view();
}

} // namespace

void LocalizationText::SetLocalFontMap() {
    // Each pair of a group becomes a key that leads to the whole group, so a text that already
    // wears another language's font can be switched again, also back. The map keeps pointers into
    // localFontList, which must outlive it.
    for (const LocalFont& font : localFontList) {
        for (const LocalFont& other : localFontList)
            if (other.Group == font.Group)
                localFontMap[{font.fontName, font.MaterialName}][other.language] = &other;
    }
}

bool LocalizationText::IsReady() {
    return !localFontMap.empty() && FontLoadManage::IsPreloadReady();
}

void LocalizationText::UpdateLocalTextUI(TextBlock* text) {
    if (!text) {
        Log::Error("The text reference is null.");
        return;
    }
    const std::string_view fontName = NameOf(text->GetFont(), &Font::Name);
    const std::string_view materialName = OriginalName(NameOf(text->GetFontMaterial(), &FontMaterial::name));
    const auto look = localFontMap.find({fontName, materialName});
    if (look == localFontMap.end()) {
        Log::Error("font key invalid. font_key:{0}-{1}", fontName, materialName);
        return;
    }
    // A look without a pair for this language keeps its present font and material.
    if (const auto pair = look->second.find(GameEntry::Localization().Language()); pair != look->second.end()) {
        text->SetFont(FontLoadManage::GetFont(pair->second->fontName));
        text->SetFontMaterial(FontLoadManage::GetFontMaterial(pair->second->MaterialName));
    }
}

std::string LocalizationText::Format(TextId id, fmt::format_args args) {
    std::string text = GameEntry::Localization().GetString(TextKey(id));
    std::optional<std::string> fault = TextFormatFault(text);
    if (!fault) {
        // A good text may still have a place beyond those that the code fills.
        try {
            return fmt::vformat(text, args);
        } catch (const fmt::format_error& error) {
            fault = error.what();
        }
    }
    Log::Error("Can not format the text '{0}': {1}.", TextKey(id), *fault);
    return text;
}

void LocalizationText::Reset() {
    localFontMap.clear();
}

void SetLocalText(TextBlock* label, std::string_view text) {
    if (label)
        label->SetText(text);
    // Runs for a null label too, which it logs as an error.
    LocalizationText::UpdateLocalTextUI(label);
}

} // namespace Orbek
