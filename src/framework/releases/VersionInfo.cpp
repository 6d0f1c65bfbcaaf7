/*
 * Converts the version information to and from JSON through a single list of keys and fields, so
 * both directions use the same names. The JSON library finds the two conversion functions by
 * argument-dependent lookup, so they must stay in the namespace of `VersionInfo`.
 */
#include "framework/releases/VersionInfo.h"

#include "framework/releases/StrictJson.h"

namespace Orbek {
namespace {

void ForEachField(auto& info, auto visit) {
    visit("ForceUpdateGame", info.ForceUpdateGame);
    visit("LatestGameVersion", info.LatestGameVersion);
    visit("InternalGameVersion", info.InternalGameVersion);
    visit("InternalResourceVersion", info.InternalResourceVersion);
    visit("UpdatePrefixUri", info.UpdatePrefixUri);
    visit("VersionListLength", info.VersionListLength);
    visit("VersionListHashCode", info.VersionListHashCode);
    visit("VersionListZipLength", info.VersionListZipLength);
    visit("VersionListZipHashCode", info.VersionListZipHashCode);
}

} // namespace

void to_json(nlohmann::json& document, const VersionInfo& info) {
    ForEachField(info, [&](const char* key, const auto& field) { document[key] = field; });
}

void from_json(const nlohmann::json& document, VersionInfo& info) {
    // Without this an array or a number would pass unnoticed, since `contains` is false for
    // anything but an object.
    if (!document.is_object()) {
        throw FrameworkException("The version information is not a JSON object");
    }
    ForEachField(info, [&]<class Field>(const char* key, Field& field) {
        if (!document.contains(key)) {
            return;
        }
        // A bool is not an int here, so `ForceUpdateGame` takes the other branch, where a
        // non-boolean value throws.
        if constexpr (std::same_as<Field, int>) {
            field = IntAt(document, key);
        } else {
            document.at(key).get_to(field);
        }
    });
}

} // namespace Orbek
