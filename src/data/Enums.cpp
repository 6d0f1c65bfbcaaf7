#include "data/Enums.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Orbek {

BOOST_DESCRIBE_ENUM(EnumUnit, None, Warrior, Archer, Blade, Cannon, Healer, Thief, FlameThrower)
BOOST_DESCRIBE_ENUM(EnumShop, Gems20, AdTicket1, CoinPocket, DoubleCoin, DoubleRedBottle, DungeonTicket, AdGameSpeed)

std::string_view ToString(EnumUnit unit) {
    return boost::describe::enum_to_string(unit, "");
}

std::string_view ToString(EnumShop row) {
    return boost::describe::enum_to_string(row, "");
}

} // namespace Orbek
