/*
 * Drives an EntityLoader of its own and follows entities from the request to their callback or
 * their hiding. ShowEntity hands out an id at once, counting from 1, while the entity and its
 * callback arrive in the next tick. The tests compare the ids called back with what the loader and
 * the entity component still hold.
 */
#include "core/entities/EntityLoader.h"
#include "core/entities/EntityLogicEx.h"
#include "framework/entities/EntityManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using testing::ElementsAre;

/// Stays at the terms with the tables loaded, so that the battle's own loader does not exist.
class EntityLoaderTest : public GameTest {
protected:
    EntityLoaderTest() {
        Launch({.agreed = false});
        Wait(1);
        GameEntry::Data().LoadAllData();
        loader.emplace("Test");
    }

    int Show(std::unique_ptr<EntityData> record = std::make_unique<EntityData>()) {
        const auto note = [this](EntityLogic& entity) { calledBack.push_back(entity.Id()); };
        return loader->ShowEntity<EntityLogicEx>(EnumEntity::DeadUnit, note, std::move(record));
    }

    // Optional because it can only be made in the constructor's body, after the launch and the
    // loading of the tables. As a member of the derived class it is destroyed before the game of
    // the base.
    std::optional<EntityLoader> loader;
    std::vector<int> calledBack;
};

TEST_F(EntityLoaderTest, PlacesAnEntityByItsRecordAndCallsBackInTheNextTick) {
    auto record = std::make_unique<EntityData>();
    record->Position = {1, 2};
    record->Scale = Vec2(2);
    EXPECT_EQ(Show(std::move(record)), 1);
    EXPECT_TRUE(calledBack.empty());
    game->Tick();
    const Node& node = loader->GetEntity(1)->GetNode();
    EXPECT_EQ(node.Name(), "[Entity 1]");
    EXPECT_EQ(node.WorldPosition(), Vec2(1, 2));

    loader->HideEntity(1);
    Show();
    game->Tick();
    EXPECT_THAT(calledBack, ElementsAre(1, 2));
    // The second record has the default scale, and the node reference still points to the first
    // object, now reused for id 2. A scale of 2 here would be left over from the first record.
    EXPECT_EQ(node.LocalScale(), Vec2(1)) << "the pooled object keeps nothing of its last record";
}

TEST_F(EntityLoaderTest, EntitiesHiddenWhileLoadingAreGoneWithoutACallback) {
    Show();
    game->Tick();
    Show();
    loader->HideAllEntity();
    // Id 1 is shown, and ids 2 and 3 are hidden before their tick, so only 1 is ever called back.
    loader->HideEntity(Show());
    game->Tick();
    EXPECT_THAT(calledBack, ElementsAre(1));
    EXPECT_EQ(GameEntry::Entity().EntityCount(), 0);
}

TEST_F(EntityLoaderTest, AnUnknownRowShowsNothing) {
    loader->ShowEntity(7, EntityLogicType::Of<EntityLogicEx>(), {}, std::make_unique<EntityData>());
    game->Tick();
    EXPECT_TRUE(loader->GetAllEntities().empty());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Can not load entity id '7' from data table."));
}

TEST_F(EntityLoaderTest, HidingAParentTakesItsChildOutOfTheBookToo) {
    const int parent = Show();
    const int child = Show();
    const int other = Show();
    game->Tick();
    GameEntry::Entity().AttachEntity(*loader->GetEntity(child), *loader->GetEntity(parent));
    loader->HideEntity(parent);
    // The child was never hidden by its own id; it leaves the loader's book because its parent
    // did.
    EXPECT_THAT(loader->GetAllEntities(), ElementsAre(loader->GetEntity(other)));
    loader->HideAllEntity();
    EXPECT_EQ(GameEntry::Entity().EntityCount(), 0);
    EXPECT_FALSE(log.Contains("Can find entity"));
}

} // namespace
} // namespace Orbek
