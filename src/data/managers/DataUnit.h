/*
 * Offers the units and enemies by id, in two separate sets, so the same number may stand for one
 * of each.
 */
#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/RecordText.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

struct UnitData : DRUnit {
    // This method hides the inherited field of the same name, which holds the text to localize;
    // without the qualifier, Name would mean the method itself.
    std::string Name() const { return Localize(DRUnit::Name); }
    std::string Description() const { return Localize(DRUnit::Description); }
};

using EnemyData = DREnemy;

/// The enemies that a main-line grid places as bricks.
inline constexpr int SmallBrickId = 1;
inline constexpr int BigBrickId = 2;

/// The player's unit kinds and the enemies.
class DataUnit final : public DataBase {
public:
    const UnitData* GetUnitData(int id) const { return units.Find(id); }
    const EnemyData* GetEnemyData(int id) const { return enemies.Find(id); }
    // Bosses and the two bricks are included, so a caller that wants only some must filter.
    std::vector<const EnemyData*> GetAllEnemyData() const { return enemies.All(); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<UnitData> units;
    Records<EnemyData> enemies;
};

} // namespace Orbek::Data
