#include "battle/units/EntityBrick.h"

#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "core/assets/LoadCaches.h"
#include "data/tables/GameRows.h"
#include "engine/render/SpriteRenderer.h"

namespace Orbek {
namespace {

constexpr int SmallBrickId = 110001;
constexpr int BigBrickId = 110002;

} // namespace

void EntityBrick::OnShow(Reference* userData) {
    EntityUnitLogicBase::OnShow(userData);
    const auto* episode = InBattle() ? Level().currentLevelInitData.SourceEpisodeData : nullptr;
    auto* unitSprite = GetNode().Find<SpriteRenderer>("unit_preference/center_bounds/unit");
    if (!episode || !unitSprite)
        return;
    if (UnitData().EntityId == SmallBrickId)
        unitSprite->sprite = SpriteLoadManage::Sprite("Episode", episode->BrickSprite);
    else if (UnitData().EntityId == BigBrickId)
        unitSprite->sprite = SpriteLoadManage::Sprite("Episode", episode->BigBrickSprite);
}

} // namespace Orbek
