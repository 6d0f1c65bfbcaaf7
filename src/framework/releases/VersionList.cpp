/*
 * Reads, writes and filters the list of a release's resources. Parsing limits the text before it
 * builds the document, then checks each entry by itself and against those before it, and throws at
 * the first fault, so no partial list is returned. Writing uses the same keys as reading, so the
 * two must change together.
 */
#include "framework/releases/VersionList.h"

#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "framework/releases/StrictJson.h"

#include <filesystem>
#include <map>
#include <set>

namespace Orbek {
namespace {

bool StaysInsideTheTree(const std::string& name) {
    const std::filesystem::path path(name);
    // Taken as unsigned char, because a signed one would make the bytes of UTF-8 letters negative
    // and so less than a space.
    const bool hasOddCharacter = std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; });
    // Only a whole part counts as a step upwards: "a..b" passes, while "a/../b" is refused even
    // though it would end inside.
    return !name.empty() && !hasOddCharacter && path.is_relative() &&
           std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

ResourceInfo ReadResource(const nlohmann::json& entry) {
    ResourceInfo resource{
        entry.at("name").get<std::string>(),
        entry.at("variant").get<std::string>(),
        entry.at("groups").get<std::vector<std::string>>(),
        {IntAt(entry, "length"), IntAt(entry, "hashCode"), IntAt(entry, "zipLength"), IntAt(entry, "zipHashCode")}};
    if (!StaysInsideTheTree(resource.name)) {
        throw FrameworkException("The resource name '{0}' is not allowed", Excerpt(resource.name));
    }
    if (!resource.file.HasSaneLengths()) {
        throw FrameworkException("The lengths of resource '{0}' are out of range", Excerpt(resource.name));
    }
    return resource;
}

} // namespace

VersionList VersionList::Parse(std::string_view text) {
    // Entries of plain keys and a list of groups.
    static constexpr JsonLimits Limits{.maxBytes = MaxTextLength, .maxDepth = 8};
    nlohmann::json document;
    // Only parsing errors are translated; a missing key or a wrong type further down throws the
    // JSON library's own exception.
    try {
        document = ParseJson(text, Limits);
    } catch (const std::runtime_error& error) {
        throw FrameworkException("{0}", error.what());
    }
    VersionList list{IntAt(document, "version"), {}};
    // Name and variant together are the key, so a name may appear once plain and once for each
    // variant.
    std::set<std::pair<std::string, std::string>> seen;
    std::int64_t totalLength = 0;
    for (const auto& entry : document.at("resources").get_ref<const nlohmann::json::array_t&>()) {
        const ResourceInfo& resource = list.resources.emplace_back(ReadResource(entry));
        if (!seen.emplace(resource.name, resource.variant).second) {
            throw FrameworkException("Resource '{0}' is listed twice", Excerpt(resource.name));
        }
        // The larger form counts. Sixteen entries of 64 MiB make exactly 1 << 30 and pass; one
        // more byte throws.
        totalLength += std::max(resource.file.length, resource.file.zipLength);
        if (totalLength > MaxTotalLength) {
            throw FrameworkException("The resources are too large in all");
        }
    }
    return list;
}

std::string VersionList::ToText() const {
    // An explicit array, so that an empty list is written as [] and not as null, which `Parse`
    // would refuse.
    auto entries = nlohmann::json::array();
    for (const auto& [name, variant, groups, file] : resources) {
        entries.push_back({{"name", name},
                           {"variant", variant},
                           {"groups", groups},
                           {"length", file.length},
                           {"hashCode", file.hashCode},
                           {"zipLength", file.zipLength},
                           {"zipHashCode", file.zipHashCode}});
    }
    return nlohmann::json{{"version", version}, {"resources", std::move(entries)}}.dump();
}

VersionList VersionList::ForVariant(std::string_view variant) const {
    // Keys and pointers refer into `resources`, which must not change meanwhile. The map also
    // sorts the result by name.
    std::map<std::string_view, const ResourceInfo*> chosen;
    for (const ResourceInfo& resource : resources) {
        if (resource.variant.empty()) {
            // `emplace` keeps an entry that is there already and the assignment below replaces it,
            // so the variant's resource wins whichever is listed first.
            chosen.emplace(resource.name, &resource);
        } else if (resource.variant == variant) {
            chosen[resource.name] = &resource;
        }
    }
    VersionList list{version, {}};
    for (const auto& [name, resource] : chosen) {
        list.resources.push_back(*resource);
    }
    return list;
}

} // namespace Orbek
