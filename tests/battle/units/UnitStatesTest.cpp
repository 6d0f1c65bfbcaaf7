#include "engine/animation/SkeletonRenderer.h"
#include "support/DuelTest.h"

namespace Orbek {
namespace {

using enum EnumEffectType;
using enum Foe;

class UnitStatesTest : public DuelTest {
protected:
    static std::string Playing(const Fighter& unit) {
        const auto* figure = unit.GetNode().Find<SkeletonRenderer>("unit_preference/center_bounds/unit");
        return figure->Current() ? figure->Current()->name : "";
    }
};

// Slowed down so that the strike lasts many ticks: wind-up 1 s, blow 0.29 s into the strike, recovery cut off by the
// strike timer 3.3 s after the wind-up began.
TEST_F(UnitStatesTest, AStrikeIsCalledOffUntilItsBlowAndRunsToItsEndAfter) {
    Fighter& brick = PlaceDummy(Brick, At(0, 1));
    Fighter& warrior = Place(EnumUnit::Warrior, At(0, 0), {{AttackSpeed, 0.3f}});
    ASSERT_TRUE(game->WaitUntil([&] { return Playing(warrior) == "atk"; }, 10));
    const Vec2 reach = brick.Position();
    warrior.UnitData().MoveSpeed = 0;

    brick.Teleport(At(0, 3));
    Fight(0.1f);
    EXPECT_EQ(Playing(warrior), "move");
    // Long enough for the timer of the abandoned strike to have run out, had it been left running.
    Fight(3);
    EXPECT_EQ(Lost(brick), 0);

    brick.Teleport(reach);
    ASSERT_TRUE(WaitForHit(brick));
    brick.Teleport(At(0, 3));
    ASSERT_TRUE(game->WaitUntil([&] { return Playing(warrior) != "atk"; }, 10));
    EXPECT_EQ(Playing(warrior), "recovery");
    Fight(1);
    EXPECT_EQ(Playing(warrior), "recovery");
    Fight(2);
    EXPECT_EQ(Playing(warrior), "move");
    EXPECT_EQ(Lost(brick), Power);
}

// A stun leaves the machine in Prepare, so the next blow needs a whole wind-up; a wind-up, once begun, is not called
// off.
TEST_F(UnitStatesTest, AStunCostsTheWholeCycleAndAWindUpOutlivesItsTarget) {
    Fighter& near = PlaceDummy(Brick, At(0, 1));
    Fighter& far = PlaceDummy(Brick, At(0, 4));
    Fighter& warrior = Place(EnumUnit::Warrior, At(0, 0), {{AttackSpeed, 0.3f}});
    ASSERT_TRUE(game->WaitUntil([&] { return Playing(warrior) == "atk"; }, 10));
    warrior.InStun(0.5f);
    Fight(0.4f);
    EXPECT_EQ(Playing(warrior), "");
    ASSERT_TRUE(game->WaitUntil([&] { return !Playing(warrior).empty(); }, 1));
    EXPECT_EQ(Playing(warrior), "anticipation");
    EXPECT_EQ(Lost(near), 0);
    ASSERT_TRUE(WaitForHit(near));

    ASSERT_TRUE(game->WaitUntil([&] { return Playing(warrior) == "anticipation"; }, 10));
    Kill(near);
    Fight(0.3f);
    EXPECT_FALSE(near.IsShown());
    EXPECT_EQ(Playing(warrior), "anticipation");
    ASSERT_TRUE(game->WaitUntil([&] { return Playing(warrior) != "anticipation"; }, 10));
    EXPECT_EQ(Playing(warrior), "move");
    EXPECT_EQ(Lost(far), 0);
}

} // namespace
} // namespace Orbek
