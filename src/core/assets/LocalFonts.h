/*
 * A constant table gives, for a look and a language, the names of the font and material that draw
 * it. A reader matches Group and language against the rows and takes both names from the same one.
 * Within a language the font stays the same and only the material changes.
 */
#pragma once

#include "framework/localization/LocalizationManager.h"

#include <string_view>

namespace Orbek {

/// The font and the material that give one look in one language.
struct LocalFont {
    // Counts from 1, so a zero value matches no row.
    enum Look { Plain = 1, Dark, Outlined, Dungeon };

    std::string_view fontName;
    std::string_view MaterialName;
    Look Group;
    LanguageId language;
};

inline constexpr std::string_view LatinFont = "MontserratAlternates-Black-11 SDF";
inline constexpr std::string_view ChineseFont = "CangErYuMoW04-CN-Min SDF";

// Four looks in two languages make eight rows, with no pair repeated. Another language finds no
// row, so a search must cope with that.
inline constexpr LocalFont localFontList[] = {
    {LatinFont, "MontserratAlternates-Black-11 Atlas Material", LocalFont::Plain, LanguageId::English},
    {LatinFont, "MontserratAlternates-Black-11 dark", LocalFont::Dark, LanguageId::English},
    {LatinFont, "MontserratAlternates-Black-11 NewOutline", LocalFont::Outlined, LanguageId::English},
    {LatinFont, "MontserratAlternates-Black-11 dungeonColor", LocalFont::Dungeon, LanguageId::English},
    {ChineseFont, "CangErYuMoW04-CN-Min SDF default", LocalFont::Plain, LanguageId::ChineseSimplified},
    {ChineseFont, "CangErYuMoW04-CN-Min SDF dark", LocalFont::Dark, LanguageId::ChineseSimplified},
    {ChineseFont, "CangErYuMoW04-CN-Min SDF dark-2", LocalFont::Outlined, LanguageId::ChineseSimplified},
    {ChineseFont, "CangErYuMoW04-CN-Min SDF dungeonColor", LocalFont::Dungeon, LanguageId::ChineseSimplified},
};

} // namespace Orbek
