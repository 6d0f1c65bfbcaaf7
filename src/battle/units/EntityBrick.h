#pragma once

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

/// An obstacle in the look of the episode. It only takes damage.
class EntityBrick : public EntityUnitLogicBase {
protected:
    void OnShow(Reference* userData) override;
};

} // namespace Orbek
