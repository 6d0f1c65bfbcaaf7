/*
 * Plays the attack animation of one fighter beside another and counts how often its weapon begins
 * to touch the victim. CountHits sets up a bout, lets the loop run and removes both fighters
 * again, so bouts can follow each other in one test.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace Orbek {
namespace {

/// The shipped templates and skeletons on their own, without the units' logic.
class FighterWeaponTest : public EngineTest, TriggerListener {
protected:
    struct Bout {
        std::string attacker;
        std::string victim;
        /// Between their centres.
        float distance;
    };

    FighterWeaponTest() {
        // An attack is paired with the other side's units alone, so contacts between the two
        // bodies are not set up to count.
        LayerMatrix layers;
        layers.AddPair("OwnAttack", "EnemyUnit");
        layers.AddPair("EnemyAttack", "OwnUnit");
        Physics::Get().SetLayers(std::move(layers));
    }

    /// The contacts that begin while the attacker, facing its victim, loops its attack `passes` times.
    int CountHits(const Bout& bout, int passes, float timeScale) {
        Node& attacker = Spawn(bout.attacker);
        Node& victim = Spawn(bout.victim);
        victim.SetLocalPosition({0, bout.distance});
        victim.GetComponent<RigidBody>()->SetListener(this);

        auto& skeleton = *attacker.Find<SkeletonRenderer>("unit_preference/center_bounds/unit");
        skeleton.Play("atk", {.loop = true, .timeScale = timeScale});
        const float pass = skeleton.Current()->duration / timeScale;
        // The first pass is left out of the count, since fighters spawned at this distance may
        // touch before the loop has settled. The count starts at zero after it, which also clears
        // the previous bout.
        Wait(pass);
        hits = 0;
        Wait(pass * static_cast<float>(passes));

        attacker.Destroy();
        victim.Destroy();
        return hits;
    }

private:
    static Node& Spawn(const std::string& name) {
        return Assets::Require<ObjectTemplate>("Assets/GameMain/Entities/" + name + ".prefab")->Instantiate();
    }

    void OnTriggerBegin(const TriggerContact&) override { ++hits; }

    int hits = 0;
};

TEST_F(FighterWeaponTest, BladesSwingClearAndHitTwiceAPassFromTouchingToFullReach) {
    const Bout bouts[] = {
        {"Blade", "Imp", 0.52f},      {"Blade", "Imp", 0.72f},      {"Blade", "Brick", 0.54f},
        {"Blade", "BigBrick", 0.84f}, {"Blade", "BigBrick", 1.04f}, {"Blade", "Ogre", 0.96f},
        {"Kraken", "Warrior", 0.96f}, {"Kraken", "Archer", 3.66f},
    };
    for (const Bout& bout : bouts) {
        // Four passes with two hits each make 8. At twenty times the speed a blade crosses its
        // victim in far fewer ticks, so a contact could be missed if it fell between two of them.
        for (const float timeScale : {1.0f, 20.0f}) {
            EXPECT_EQ(CountHits(bout, 4, timeScale), 8)
                << bout.attacker << " against " << bout.victim << " at " << bout.distance << ", x" << timeScale;
        }
    }
}

} // namespace
} // namespace Orbek
