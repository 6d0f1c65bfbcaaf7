#include "data/managers/DataUnit.h"

#include "core/startup/GameEntry.h"
#include "data/UnitKinds.h"
#include "data/managers/DataEntity.h"
#include "data/managers/DataTableExtension.h"
#include "data/profile/UserData.h"

#include <algorithm>

namespace Orbek::Data {

using namespace DataTableExtension;

namespace {

// A fighter that cannot fight fails the load here rather than leave a battle that never ends. One that can not be shown
// never arrives, so a dungeon that counted it waited for ever, and a shot that can not be shown never lands.
template <class Fighter>
void RequireFighters(const Records<Fighter>& fighters) {
    const DataEntity& entities = GameEntry::Data().GetData<DataEntity>();
    for (const Fighter& fighter : fighters) {
        if (const std::optional<std::string> fault = FighterFault(fighter))
            throw fighters.Damaged(fighter, *fault);
        const auto requireEntity = [&](int entity) {
            if (!entities.GetEntityData(entity))
                throw fighters.Damaged(fighter, fmt::format("there is no Entity row {}", entity));
        };
        requireEntity(fighter.EntityId);
        // 0 for one that does not shoot.
        if (fighter.BallisticEntityId != 0)
            requireEntity(fighter.BallisticEntityId);
    }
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
