/*
 * Looks table keys up in the localization and puts values into formats.
 */
#include "data/managers/RecordText.h"

#include "core/startup/GameEntry.h"
#include "framework/localization/LocalizationManager.h"

namespace Orbek::Data {

std::string Localize(std::string_view key) {
    return std::string(GameEntry::Localization().GetString(key));
}

std::string FillValue(std::string_view text, std::string_view value) {
    constexpr std::string_view Marker = "(v)";
    std::string filled(text);
    // The search goes on behind the inserted value, so a value that itself holds the marker is not
    // filled again.
    for (auto at = filled.find(Marker); at != std::string::npos; at = filled.find(Marker, at + value.size()))
        filled.replace(at, Marker.size(), value);
    return filled;
}

} // namespace Orbek::Data
