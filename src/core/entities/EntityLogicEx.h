#pragma once

#include "core/entities/EntityData.h"
#include "framework/entities/EntityLogic.h"

namespace Orbek {

class Animator;

/// An entity that is placed by its spawn record. Overrides of these hooks call them first.
class EntityLogicWithData : public EntityLogic {
public:
    /// The animator on the entity's root; null when it has none.
    Animator* CachedAnimation() const { return animation; }

protected:
    void OnInit() override;
    void OnShow(Reference* userData) override;
    void OnRecycle() override { m_EntityData = nullptr; }

    /// The spawn record as the class that this logic expects; null when it is of another.
    template <class Record>
    Record* DataAs() const {
        return dynamic_cast<Record*>(m_EntityData);
    }

    /// Null when the entity was shown without one. It outlasts the hiding until the next update, so an entity may hide
    /// itself and finish what it was doing.
    EntityData* m_EntityData = nullptr;

private:
    Animator* animation = nullptr;
};

/// Base of every entity logic of the game.
class EntityLogicEx : public EntityLogicWithData {};

} // namespace Orbek
