/*
 * Lays out the background, the boundary and our base point of the battlefield. OnCreate looks up
 * the three child nodes, and the other methods use them without a null check, so the children must
 * exist and OnCreate must have run. ChangeLevelBg ends by fitting the new background to the
 * camera.
 */
#include "battle/level/LevelManager.h"

#include "core/assets/LoadCaches.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectTemplate.h"

namespace Orbek {

void LevelManager::ChangeLevelBg(std::string_view levelMapName) {
    // The old background goes before the lookup, so a name that is not loaded leaves the field
    // without one.
    levelBg->DestroyChildren();
    const ObjectTemplate* background = PrefabLoadManage::Prefab(levelMapName);
    if (!background) {
        Log::Error("The background '{0}' is not loaded.", levelMapName);
        return;
    }
    background->Instantiate(levelBg);
    FitLevelBg();
}

void LevelManager::FitLevelBg() {
    const Rect view = Camera::Main()->View();
    for (const auto& background : levelBg->Children()) {
        if (auto* ground = background->Find<SpriteRenderer>("bg")) {
            ground->size = view.Size();
            ground->GetNode().SetWorldPosition(view.Center());
        }
    }
}

void LevelManager::ChangeLevelEdge(const Rect& field) {
    const Vec2 topLeft(field.min.x, field.max.y);
    const Vec2 bottomRight(field.max.x, field.min.y);
    // Five points for four sides: repeating the first one closes the outline.
    levelEdge->SetPoints({topLeft, field.max, bottomRight, field.min, topLeft});
}

Vec2 LevelManager::OurBase() const {
    return ourBase->WorldPosition();
}

void LevelManager::OnCreate() {
    levelBg = GetNode().Find("level_bg");
    levelEdge = GetNode().Find<EdgeCollider>("level_edge");
    ourBase = GetNode().Find("our_born_point");
}

} // namespace Orbek
