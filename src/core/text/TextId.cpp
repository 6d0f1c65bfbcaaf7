/*
 * Expands the text list twice more, into a switch from id to key and a static array of the ids. A
 * value outside the list matches no case and gives an empty key.
 */
#include "core/text/TextId.h"

namespace Orbek {

std::string_view TextKey(TextId id) {
    switch (id) {
#define ORBEK_TEXT_CASE(name, number)                                                                                  \
    case TextId::name:                                                                                                 \
        return #name;
        ORBEK_TEXT_IDS(ORBEK_TEXT_CASE)
    }
    return {};
}

std::span<const TextId> AllTextIds() {
#define ORBEK_TEXT_VALUE(name, number) TextId::name,
    static constexpr TextId ids[] = {ORBEK_TEXT_IDS(ORBEK_TEXT_VALUE)};
    return ids;
}

} // namespace Orbek
