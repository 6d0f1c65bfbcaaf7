/*
 * Gives enumerators their names and lists them through Boost.Describe. The BOOST_DESCRIBE_ENUM
 * lines are the source for both, so an enumerator added in the header but not there has no name
 * and is left out of the lists.
 */
#include "data/Enums.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <vector>

namespace Orbek {
namespace {

template <class Enum>
std::vector<Enum> EnumeratorsBut(Enum none) {
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (enumerator.value != none)
            values.push_back(enumerator.value);
    });
    return values;
}

} // namespace

BOOST_DESCRIBE_ENUM(EnumUnit, None, Warrior, Archer, Blade, Cannon, Healer, Thief, FlameThrower)
BOOST_DESCRIBE_ENUM(EnumShop, Gems20, AdTicket1, CoinPocket, DoubleCoin, DoubleRedBottle, DungeonTicket, AdGameSpeed)
BOOST_DESCRIBE_ENUM(EnumFunction, None, Upgrade_Unlock, Card_Unlock, Dungeon_Unlock)

std::string_view ToString(EnumUnit unit) {
    return boost::describe::enum_to_string(unit, "");
}

std::string_view ToString(EnumShop row) {
    return boost::describe::enum_to_string(row, "");
}

// Built on the first call and kept until the program ends, so the span stays valid. EnumShop{} has
// the value 0, which no enumerator has, so nothing is filtered out.
std::span<const EnumShop> AllShopRows() {
    // EnumShop has no None.
    static const std::vector<EnumShop> rows = EnumeratorsBut(EnumShop{});
    return rows;
}

std::span<const EnumFunction> AllFunctions() {
    static const std::vector<EnumFunction> functions = EnumeratorsBut(EnumFunction::None);
    return functions;
}

} // namespace Orbek
