#pragma once

#include "framework/localization/LocalizationManager.h"

#include <array>
#include <string_view>

namespace Orbek {

/// A language's font and its materials, one for each look: plain, dark, outlined and dungeon.
struct LocalFont {
    LanguageId language;
    std::string_view fontName;
    std::array<std::string_view, 4> materialNames;
};

inline constexpr std::array<LocalFont, 2> LocalFonts{{
    {LanguageId::English,
     "MontserratAlternates-Black-11 SDF",
     {"MontserratAlternates-Black-11 Atlas Material", "MontserratAlternates-Black-11 dark",
      "MontserratAlternates-Black-11 NewOutline", "MontserratAlternates-Black-11 dungeonColor"}},
    {LanguageId::ChineseSimplified,
     "CangErYuMoW04-CN-Min SDF",
     {"CangErYuMoW04-CN-Min SDF default", "CangErYuMoW04-CN-Min SDF dark", "CangErYuMoW04-CN-Min SDF dark-2",
      "CangErYuMoW04-CN-Min SDF dungeonColor"}},
}};

} // namespace Orbek
