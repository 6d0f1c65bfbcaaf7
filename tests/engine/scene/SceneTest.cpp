/*
 * Checks the life of nodes and components, the transforms, the templates and the routines that run
 * on nodes. Probe writes each callback it receives into one shared list, so a test can compare the
 * whole sequence at once. Nodes come either from Node::Create or from JSON through Build, which
 * depends on the fixture having registered Probe by name. Time moves only when a test calls Tick
 * or Wait.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the tests of this file, so the fixture empties it before each one.
std::vector<std::string> moments;

struct Probe : Component {
    void Note(const char* moment) const { moments.push_back(GetNode().Name() + ' ' + moment); }
    // A template's properties arrive here. A property that is not asked for, such as 'colour' in a
    // test below, is reported as a mistake.
    void Configure(const Properties& properties) override {
        properties.Read("size", size);
        target = properties.FindNode("target");
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }

    Vec2 size{0.0f};
    Node* target = nullptr;
    std::function<void()> onUpdate;
};

struct SceneTest : EngineTest {
    SceneTest() {
        moments.clear();
        TypeRegistry::Get().AddComponent<Probe>("Probe");
    }
    // The template is a temporary that is gone when this returns; the nodes made from it live on
    // in the scene.
    static Node& Build(const char* json) {
        return ObjectTemplate::FromJson(nlohmann::json::parse(json))->Instantiate();
    }
};

TEST_F(SceneTest, ComponentsLiveThroughTheirMomentsInOrder) {
    Node& root = Build(R"({"name": "a", "components": [{"type": "Probe"}],
                           "children": [{"name": "b", "active": false, "components": [{"type": "Probe"}]}]})");
    Tick();
    root.Child(0).SetActive(true);
    root.SetActive(false);
    Tick();
    root.SetActive(true);
    Tick();
    root.Destroy();
    // Creation runs from child to parent, the other moments from parent to child. b is created
    // although inactive, but it starts only in the first tick that finds it active: being shown
    // and hidden between two ticks gives it no start. A second activation does not start a again,
    // and starts come before that tick's updates.
    EXPECT_THAT(moments, ElementsAre("b create", "a create", "a activate", "a start", "a update", "b activate",
                                     "a deactivate", "b deactivate", "a activate", "b activate", "b start", "a update",
                                     "b update", "a deactivate", "b deactivate", "a destroy", "b destroy"));
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndItsNeighbourWhileUpdating) {
    Probe& first = Node::Create("first").AddComponent<Probe>();
    // A handle, unlike a reference, can be asked after the ticks whether its node still exists.
    const Handle<Node> second = Node::Create("second").AddComponent<Probe>().GetNode();
    // This function is stored in the very component it destroys, so the component's memory must
    // outlast the call. The last moment must be the final note, which means that the destroy
    // moments came during the Destroy calls and that second got no update afterwards.
    first.onUpdate = [&] {
        first.GetNode().Destroy();
        second->Destroy();
        first.Note("still here");
    };
    Tick(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(moments.back(), "first still here");
    EXPECT_EQ(Scene::Find("first"), nullptr);
}

TEST_F(SceneTest, WorldTransformsFollowTheParents) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    child.SetLocalPosition({1, 0});
    EXPECT_EQ(child.WorldPosition(), Vec2(1, 0));

    parent.SetLocalPosition({10, 0});
    parent.SetLocalAngle(90);
    parent.SetLocalScale(2);
    // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2). Going back,
    // (6, 0) lies (-4, 0) from the parent, which turns to (0, 4) and shrinks to (0, 2).
    EXPECT_NEAR(glm::distance(child.WorldPosition(), Vec2(10, 2)), 0, 1e-5);
    child.SetWorldPosition({6, 0});
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec2(0, 2)), 0, 1e-5);
}

TEST_F(SceneTest, ACopyRefersToItsOwnNodes) {
    Node& list = Build(R"({"name": "list", "children": [{"name": "row", "children": [{"name": "icon"}],
                           "components": [{"type": "Probe", "properties": {"size": [3, 4], "target": "icon"}}]}]})");
    Node& copy = list.Child(0).CopyTo(&list);
    copy.SetSiblingIndex(0);
    EXPECT_EQ(&list.Child(0), &copy);
    EXPECT_EQ(copy.GetComponent<Probe>()->size, Vec2(3, 4));
    // The target must be the icon inside the copy; keeping the original's pointer would tie the
    // copy to another row.
    EXPECT_EQ(copy.GetComponent<Probe>()->target, copy.Find("icon"));
}

TEST_F(SceneTest, MistakesInATemplateAreLoggedWithTheirPlace) {
    Build(R"({"name": "form", "children": [{"name": "row", "components": [{"type": "Nothing"},
              {"type": "Probe", "properties": {"size": "big", "target": "ghost", "colour": 1}}]}]})");
    // One mistake does not hide the next: the unknown type is skipped, and the Probe beside it is
    // still configured and checked.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("form/row: there is no component type 'Nothing'"),
                                        HasSubstr("'size' of Probe has the wrong type"),
                                        HasSubstr("'target' of Probe names a node that does not exist"),
                                        HasSubstr("'colour' of Probe is not a property")));
}

// The reference is kept while the routine is suspended, so the caller's variable must outlive it.
Routine Inner(int& stage) {
    co_await UnscaledSeconds(1);
    stage = 2;
}

Routine Outer(int& stage) {
    stage = 1;
    co_await Inner(stage);
    co_await Seconds(1);
    stage = 3;
    co_await NextTick();
    stage = 4;
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClockAndDieWhenTheirNodeIsHidden) {
    Node& node = Node::Create("node");
    int stage = 0;
    Time::SetScale(0);
    // Start runs the routine up to its first wait at once, so stage is 1 before any tick.
    Routines::Start(node.WhileActive(), Outer(stage));
    EXPECT_EQ(stage, 1);
    Wait(5);
    // Inner waits on unscaled time and finishes; Outer then stands at its scaled second, however
    // long the wait.
    EXPECT_EQ(stage, 2);
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(stage, 3);
    // Hiding the node ends the routine at NextTick for good; showing it again does not resume it,
    // so stage 4 is not reached.
    node.SetActive(false);
    node.SetActive(true);
    Wait(1);
    EXPECT_EQ(stage, 3);
}

} // namespace
} // namespace Orbek
