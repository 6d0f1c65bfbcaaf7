#pragma once

#include "core/entities/EntityData.h"
#include "framework/entities/EntityLogic.h"

namespace Orbek::EntityExtension {

/// 1, 2, 3... from the start of the game.
int GenerateSerialId();

/// Shows the row `entityId` of the Entity table, making its group on first use. An unknown row logs an error.
void ShowEntity(int serialId, int entityId, EntityLogicType logicType, std::unique_ptr<EntityData> userData);

/// For the shutdown.
void Reset();

} // namespace Orbek::EntityExtension
