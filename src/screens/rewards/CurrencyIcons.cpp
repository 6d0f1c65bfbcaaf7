#include "screens/rewards/CurrencyIcons.h"

#include "core/assets/LoadCaches.h"

namespace Orbek {

std::string_view CurrencyIconName(ItemType itemType) {
    switch (itemType) {
    case ItemType::COIN:
    case ItemType::BATTLECOIN:
        return "icon_jinbi";
    case ItemType::GEM:
    case ItemType::BattleGem:
        return "icon_zuanshi";
    case ItemType::DUNGEONKEY:
        return "icon_yaoshi";
    case ItemType::ADTICKET:
        return "icon_quan";
    case ItemType::REDBOTTLE:
        return "icon_yaoshui";
    case ItemType::Food:
        return "icon_darou";
    }
    return {};
}

const Sprite* CurrencyIcon(std::string_view iconName) {
    return iconName.empty() ? nullptr : SpriteLoadManage::Sprite("Icons", iconName);
}

} // namespace Orbek
