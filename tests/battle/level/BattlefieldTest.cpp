/*
 * Checks how the battlefield is laid out: grid cells at the top, the line-up of our units near the
 * bottom, and both fitted between the panels of the screen. Expected places are worked out from
 * the field's bounds, in steps of 0.6. The two shared helpers compare the field with the panels on
 * screen and look for units outside it. They are used after a resize and again after the next
 * level has loaded, because the field itself changes only then.
 */
#include "data/managers/DataLevel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "support/BattleTest.h"

#include <set>

namespace Orbek {
namespace {

class BattlefieldTest : public BattleTest {
protected:
    static const Battlefield& Field() { return Battle().Field(); }

    static void ExpectFieldBetweenThePanelsOnUnbrokenGround() {
        const Camera& camera = *Camera::Main();
        // The field is in world units and the panels are in screen pixels, so it is projected
        // first. One pixel of tolerance absorbs rounding.
        const Rect field = camera.WorldToScreen().Bounds(Field().Bounds());
        const Rect top = UISystem::ScreenRectOf(Playtest::Require("UIMainForm/top_info"));
        const Rect bottom = UISystem::ScreenRectOf(Playtest::Require("UIBattlingForm/bottom_info"));
        EXPECT_LE(field.max.y, top.min.y + 1);
        EXPECT_GE(field.min.y, bottom.max.y - 1);
        EXPECT_GE(field.min.x, -1);
        EXPECT_LE(field.max.x, Screen::Width() + 1);

        const Node& ground = Playtest::Require("level_bg/bg");
        // The ground must match the view in size and centre; a smaller or shifted one would leave
        // a bare strip at an edge.
        EXPECT_EQ(ground.GetComponent<SpriteRenderer>()->size, camera.View().Size());
        EXPECT_LT(glm::distance(ground.WorldPosition(), camera.View().Center()), 1e-3);
    }

    static void ExpectEveryoneInTheField() {
        for (const UnitField* side : {&Ours(), &Enemies()})
            side->ForEach([](const auto& unit) { EXPECT_TRUE(Field().Bounds().Contains(unit.Position())); });
    }
};

TEST_F(BattlefieldTest, EveryGridIsDifferentAndTheCameraStaysPut) {
    Start();
    std::set<std::string> grids;
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        const Data::LevelData& row = *GameEntry::Data().GetData<Data::DataLevel>().GetLevelData(level);
        // `insert` reports false for a text that is already there, so a repeated grid fails. The
        // qualified name reaches the raw text in the base row, while `row.Grid()` gives the cells
        // read from it.
        EXPECT_TRUE(grids.insert(row.DRLevel::Grid).second);
        // Maps the running number to a place from 1 to 10: level 10 stays 10, level 11 becomes 1.
        Fire<LoadLevelEventArgs>(LevelType::MainLine, (level - 1) % 10 + 1, level, 1);
        Ticks(2);

        EXPECT_EQ(Enemies().Size(), std::ssize(row.Grid()));
        EXPECT_NEAR(Field().Bounds().Width(), 7.2, 1e-3);
        Enemies().ForEach([](const EntityUnitLogicBase& enemy) {
            // Measured from the lower edge of the body, so that foes keep clear of our front line
            // by more than one step.
            EXPECT_GT(enemy.Position().y - enemy.Body().radius, Field().LineUpPosition(0, 1).y + 0.6f);
        });
    }
}

TEST_F(BattlefieldTest, CellsAreCentredAcrossAndHangFromTheTop) {
    Start();
    StartRun();
    const float top = Field().Bounds().max.y;
    // Column 1 lies at -3 and column 11 at -3 + 10 * 0.6 = 3, so column 6 is the middle. Row 4
    // hangs 4 * 0.6 = 2.4 below the top.
    EXPECT_LT(glm::distance(Field().CalculateGridPos(1, 1), Vec2(-3, top - 0.6f)), 1e-4);
    EXPECT_LT(glm::distance(Field().CalculateGridPos(11, 4), Vec2(3, top - 2.4f)), 1e-4);

    const Data::GridCell cells[] = {{5, 2, Data::GridCell::BigBrick}, {2, 3, Data::GridCell::Enemy}};
    // The big brick starts in column 5 and also covers column 6, so the extent reaches beyond its
    // own cell number.
    EXPECT_EQ(Battlefield::Extent::Of(cells).maxX, 6);
    EXPECT_EQ(Battlefield::Extent::Of(cells).maxY, 3);
}

TEST_F(BattlefieldTest, NoTwoUnitsShareAPlaceInTheLineUp) {
    Start();
    StartRun();
    // Seven in a row are centred, so the first stands (7 - 1) / 2 * 0.6 = 1.8 to the left. Index
    // 10 of 20 opens the second row of ten, at -2.7 and 0.6 lower.
    EXPECT_NEAR(Field().LineUpPosition(0, 7).x, -1.8, 1e-4);
    EXPECT_NEAR(Field().LineUpPosition(0, 7).y, Field().Bounds().min.y + 2, 1e-4);
    EXPECT_LT(glm::distance(Field().LineUpPosition(10, 20), Vec2(-2.7f, Field().Bounds().min.y + 1.4f)), 1e-4);

    // The counts include an almost full row, a full one and a barely begun second. With 55, a
    // sixth row at the plain spacing would lie at 2 - 5 * 0.6 = -1, below the field, yet all
    // places must be inside.
    for (const int count : {1, 9, 10, 13, 27, 55}) {
        std::set<std::pair<float, float>> places;
        for (int index = 0; index < count; ++index) {
            const Vec2 place = Field().LineUpPosition(index, count);
            EXPECT_TRUE(Field().Bounds().Contains(place));
            EXPECT_TRUE(places.emplace(place.x, place.y).second);
        }
    }
}

TEST_F(BattlefieldTest, TheFieldFollowsTheWindowInMidBattle) {
    Start();
    StartRun();
    for (const glm::ivec2 size : {glm::ivec2(1080, 2400), {750, 1334}, {900, 1200}, {400, 1000}}) {
        SCOPED_TRACE(size.x);
        // Kept from before the resize: the running level must hold on to its field, and the view
        // has to adapt around it.
        const Rect field = Field().Bounds();
        game->Resize(size);
        // Sends a unit after the resize, so that a newcomer's place is checked along with those
        // already standing.
        Fire<SendTroopEventArgs>(1, false);
        Wait(0.2);
        EXPECT_EQ(Field().Bounds(), field);
        ExpectFieldBetweenThePanelsOnUnbrokenGround();
        ExpectEveryoneInTheField();

        WinField();
        // Winning loads the next level, and its field takes the full width of the view for the new
        // window.
        EXPECT_NEAR(Field().Bounds().Width(), Camera::Main()->View().Width(), 1e-3);
        ExpectFieldBetweenThePanelsOnUnbrokenGround();
        ExpectEveryoneInTheField();
        // Lined up for the new field, not for the one it replaced.
        const float frontLine = Field().LineUpPosition(0, 1).y;
        Ours().ForEach([&](const auto& unit) { EXPECT_NEAR(unit.Position().y, frontLine, 0.25f); });
    }
}

} // namespace
} // namespace Orbek
