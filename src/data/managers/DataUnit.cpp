#include "data/managers/DataUnit.h"

#include "core/startup/GameEntry.h"
#include "data/UnitKinds.h"
#include "data/managers/DataTableExtension.h"
#include "data/profile/UserData.h"

#include <algorithm>

namespace Orbek::Data {

using namespace DataTableExtension;

namespace {

// A fighter that cannot fight fails the load here rather than leave a battle that never ends.
template <class Fighter>
void RequireFighters(const Records<Fighter>& fighters) {
    for (const Fighter& fighter : fighters)
        if (const std::optional<std::string> fault = FighterFault(fighter))
            throw fighters.Damaged(fighter, *fault);
}

} // namespace

void DataUnit::OnPreload() {
    LoadDataTable("Unit");
    LoadDataTable("Enemy");
}

void DataUnit::OnLoad() {
    units.AddAll(GetRows<DRUnit>());
    enemies.AddAll(GetRows<DREnemy>());
    RequireFighters(units);
    RequireFighters(enemies);
    units.Require(UnitKinds);
    enemies.Require(std::array{SmallBrickId, BigBrickId});
    // The boss levels take the bosses in table order.
    const auto bosses = std::ranges::count(enemies, 1, &EnemyData::IsBoss);
    if (bosses < LevelsPerBossTier)
        throw std::runtime_error(fmt::format("The table Enemy has {0} bosses, not {1}.", bosses, LevelsPerBossTier));
}

void DataUnit::OnUnload() {
    units.Clear();
    enemies.Clear();
}

} // namespace Orbek::Data
