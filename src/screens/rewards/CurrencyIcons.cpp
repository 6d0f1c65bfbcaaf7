/*
 * Maps item types to icon names and names to sprites; coins and battle coins share an icon, as do
 * the two kinds of gem.
 */
#include "screens/rewards/CurrencyIcons.h"

#include "core/assets/LoadCaches.h"
#include "data/tables/GameRows.h"

namespace Orbek {

std::string_view CurrencyIconName(ItemType itemType) {
    switch (itemType) {
    case ItemType::COIN:
    case ItemType::BATTLECOIN:
        return "icon_jinbi";
    case ItemType::GEM:
    case ItemType::BattleGem:
        return IconOf(ShopGrant::Gem);
    case ItemType::DUNGEONKEY:
        return IconOf(ShopGrant::DungeonKey);
    case ItemType::ADTICKET:
        return IconOf(ShopGrant::SkipAdTicket);
    case ItemType::REDBOTTLE:
        return "icon_yaoshui";
    case ItemType::Food:
        return "icon_darou";
    }
    // Reached by a value that no case lists; CurrencyIcon turns the empty name into null without
    // asking the atlas.
    return {};
}

const Sprite* CurrencyIcon(std::string_view iconName) {
    return iconName.empty() ? nullptr : SpriteLoadManage::Sprite("Icons", iconName);
}

} // namespace Orbek
