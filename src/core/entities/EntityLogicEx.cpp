#include "core/entities/EntityLogicEx.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"

namespace Orbek {

void EntityLogicWithData::OnInit() {
    animation = GetNode().GetComponent<Animator>();
}

void EntityLogicWithData::OnShow(Reference* userData) {
    m_EntityData = dynamic_cast<EntityData*>(userData);
    if (m_EntityData) {
        Node& node = GetNode();
        node.SetName(fmt::format("[Entity {0}]", Id()));
        node.SetLocalPosition(m_EntityData->Position);
        node.SetLocalAngle(m_EntityData->Rotation);
        node.SetLocalScale(m_EntityData->Scale);
    } else {
        Log::Error("Entity data is invalid.");
    }
    // Placed first, so that its colliders never wake where its last showing ended.
    EntityLogic::OnShow(userData);
}

} // namespace Orbek
