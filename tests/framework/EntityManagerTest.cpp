/*
 * Shows, hides and attaches entities through the entity manager and compares the journal their
 * callbacks write. ShowEntity only files a request; the entity appears during the next Tick,
 * whereas HideEntity acts at once. Hidden entities go to a pool in their group, which later
 * requests draw from. Reading the journal also empties it, so each comparison covers only what
 * happened since the last one.
 */
#include "framework/FrameworkException.h"
#include "support/EventRecorder.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Pawn : EntityLogic {
    // Adds the current id, so a reused object reports under the id of its new showing.
    void Note(std::string_view what) const { FrameworkTest::Note(fmt::format("{0} {1}", what, Id())); }

    void OnInit() override { Note("init"); }
    void OnShow(Reference* userData) override {
        EntityLogic::OnShow(userData);
        Note("show");
    }
    void OnUpdate(float, float) override {
        // An empty std::function throws when called, and most pawns have none set.
        if (onUpdate)
            onUpdate();
    }
    void OnHide(bool isShutdown) override { Note(isShutdown ? "shut down" : "hide"); }

    void OnDetachFrom(EntityLogic&) override { Note("detach"); }

    std::function<void()> onUpdate;
};

struct Knight : Pawn {};

struct Playing : ProcedureBase {
    void OnLeave(ProcedureOwner&, bool) override { FrameworkTest::Note("procedure left"); }
};

class EntityManagerTest : public FrameworkTest {
protected:
    EntityManagerTest() {
        ProvideAsset(folder.Path(), "pawn", "{}");
        // The pool is checked every second, keeps at most two hidden entities and drops those
        // unused for five seconds.
        entities.AddEntityGroup("Units", {.autoReleaseInterval = 1, .capacity = 2, .expireTime = 5});
    }

    template <class Logic = Pawn>
    void Show(int id, std::string_view asset = "pawn") {
        entities.ShowEntity(id, EntityLogicType::Of<Logic>(), asset, "Units", nullptr);
    }
    // Meant for a shown entity. A logic that is not a Pawn makes the cast throw std::bad_cast.
    Pawn& Get(int id) { return dynamic_cast<Pawn&>(*entities.GetEntity(id)); }

    EntityManager& entities = framework->entity;
};

TEST_F(EntityManagerTest, APooledEntityShowsNoSoonerThanANewOneAndUnderANewLifetime) {
    Show(1);
    Tick();
    const Lifetime firstShowing = Get(1).WhileShown();
    entities.HideEntity(1);
    Show(2);
    Show(3);
    EXPECT_THAT(Journal(), ElementsAre("init 1", "show 1", "hide 1"));

    Tick();
    // Entity 2 takes the object that entity 1 left, hence no "init 2"; entity 3 finds the pool
    // empty and gets a new one. Both wait for the Tick, so callers see no difference in timing.
    EXPECT_THAT(Journal(), ElementsAre("show 2", "init 3", "show 3"));
    EXPECT_FALSE(firstShowing.Alive());
    EXPECT_TRUE(Get(2).GetNode().ActiveInHierarchy());
}

TEST_F(EntityManagerTest, APooledObjectIsNotReusedForAnotherLogic) {
    Show(1);
    Tick();
    entities.HideEntity(1);
    // The same asset and group would match the pooled Pawn, so only the logic type can keep it
    // from being reused.
    Show<Knight>(2);
    Tick();
    EXPECT_NE(dynamic_cast<Knight*>(&Get(2)), nullptr);
}

TEST_F(EntityManagerTest, AnEntityMayHideItselfAndOthersInItsUpdate) {
    for (int id : {1, 2, 3})
        Show(id);
    Tick();
    Journal();
    // Entity 1 runs first and hides itself while its own update is on the stack, then entity 2
    // before its turn. The loop over the entities must survive both, skip 2 and still reach 3.
    Get(1).onUpdate = [&] {
        entities.HideEntity(1);
        entities.HideEntity(2);
    };
    Get(2).onUpdate = [] { Note("update 2"); };
    Get(3).onUpdate = [] { Note("update 3"); };
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("hide 1", "hide 2", "update 3"));
}

TEST_F(EntityManagerTest, ReportsAMissingAssetAndDropsACancelledRequest) {
    EventRecorder<ShowEntityFailureEventArgs> failures(framework->event);
    Show(1, "nothing");
    Show(2);
    // The id is taken as soon as it is requested, not only once the entity is shown.
    EXPECT_THROW(Show(2), FrameworkException);
    // Hiding an entity that is still loading cancels the request: neither a showing nor a failure
    // is reported for it.
    entities.HideEntity(2);
    Tick();
    EXPECT_THAT(failures.events, ElementsAre(testing::Field(&ShowEntityFailureEventArgs::EntityId, 1)));
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_THROW(entities.HideEntity(2), FrameworkException);
}

TEST_F(EntityManagerTest, ThePoolShrinksToItsCapacityAndThenExpires) {
    for (int id : {1, 2, 3, 4})
        Show(id);
    Tick();
    const Node& group = *Get(1).GetNode().Parent();
    for (int id : {1, 2, 3, 4})
        entities.HideEntity(id);
    // After two seconds the check has cut four hidden entities to the capacity of two. Five more
    // bring their idle time to seven seconds, past the limit of five.
    Tick(2 * Time::TicksPerSecond);
    EXPECT_EQ(group.ChildCount(), 2);
    Tick(5 * Time::TicksPerSecond);
    EXPECT_EQ(group.ChildCount(), 0);
}

TEST_F(EntityManagerTest, AtShutdownTheProcedureLeavesFirstAndChildrenHideBeforeTheirParent) {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<Playing>());
    framework->procedure.Start(std::move(procedures), FullTypeName(typeid(Playing)));
    Show(1);
    Show(2);
    Tick();
    entities.AttachEntity(Get(2), Get(1));
    Journal();
    // Destroys the framework, so the entities reference must not be used afterwards. The journal
    // outlives it and can still be read.
    framework.reset();
    EXPECT_THAT(Journal(), ElementsAre("procedure left", "detach 2", "shut down 2", "shut down 1"));
}

TEST_F(EntityManagerTest, APriorityOrdersOnlyTheReadingAndLoadsFinishAsTheyWereAskedFor) {
    std::vector<int> read;
    // The reading callbacks keep a reference to the list, which must therefore live until the
    // Tick, but copy the priority, which changes with each pass.
    for (const int priority : {1, 3, 2})
        framework->resource.Request([] {}, {}, {priority, [&read, priority] { read.push_back(priority); }});
    Show(1);
    entities.ShowEntity(2, EntityLogicType::Of<Pawn>(), "pawn", "Units", nullptr, 60);
    Tick();
    EXPECT_THAT(read, ElementsAre(3, 2, 1));
    // Entity 2 asked with priority 60, yet is shown after entity 1: priority affects when data is
    // read, not when a request completes.
    EXPECT_THAT(Journal(), ElementsAre("init 1", "show 1", "init 2", "show 2"));
}

} // namespace
} // namespace Orbek
