/*
 * Stages small fights and compares the sounds a recorder heard with the expected list. Order and
 * number both count, so a sound that is missing, doubled or early fails the test. The field is
 * cleared between fights that must not mix.
 */
#include "support/DuelTest.h"
#include "support/SoundRecorder.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using BattleSoundTest = DuelTest;
using enum EnumSound;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BattleSoundTest, AnAttackIsHeardAsItLeavesAndAsItLands) {
    for (const EnumUnit kind : {EnumUnit::Warrior, EnumUnit::Archer, EnumUnit::Cannon}) {
        ClearField();
        SoundRecorder heard;
        const Fighter& brick = Place(Foe::Brick, At(0, 1));
        const BattlingUnit& unit = Place(kind, At(0, -1)).UnitData();
        ASSERT_TRUE(WaitForHit(brick));
        EXPECT_THAT(heard.Take(), ElementsAre(EnumSound{unit.FireSoundId}, EnumSound{unit.HitSoundID}));
    }
}

TEST_F(BattleSoundTest, BladesAndHealsAreHeardOnlyAsTheyLand) {
    SoundRecorder heard;
    const Fighter& brick = Place(Foe::Brick, At(0, 1));
    const BattlingUnit& blade = Place(EnumUnit::Blade, At(0, 0)).UnitData();
    ASSERT_TRUE(WaitForHit(brick));
    EXPECT_THAT(heard.Take(), ElementsAre(EnumSound{blade.HitSoundID}));

    ClearField();
    Fighter& medic = Place(EnumUnit::Healer, At(0, 0));
    // The healer is wounded first, as it is alone on the field and would otherwise have nobody to
    // heal.
    medic.ReceiveDamage(BIorF(Power), false, nullptr);
    Fight(3);
    EXPECT_THAT(heard.Take(), ElementsAre(healer));
}

TEST_F(BattleSoundTest, AnEnemysDeathAndARevivalAreHeardButNotOurOwnLosses) {
    SoundRecorder heard;
    // Our own loss comes first and is checked for silence by itself. The later list could not tell
    // whose death was heard.
    Kill(PlaceDummy(EnumUnit::Warrior, At(0, 0)));
    Ticks(3);
    EXPECT_THAT(heard.Take(), IsEmpty());
    Kill(Place(Foe::Brick, At(0, 0)));
    Ticks(3);
    // A chance of 100 makes the revival certain, so the expected list can be exact.
    Kill(Place(EnumUnit::Warrior, At(0, 0), {{EnumEffectType::ReviveChance, 100}}));
    EXPECT_THAT(heard.Take(), ElementsAre(Enemy_death, Revive));
}

TEST_F(BattleSoundTest, TheDeathRaySoundsTwiceAndEachFireballAsItFliesAndBursts) {
    SoundRecorder heard;
    Battle().DeathRay();
    Wait(2);
    EXPECT_THAT(heard.Take(), ElementsAre(DeathRay, DeathRay));

    Place(Foe::BigBrick, Battle().Field().OurBase() + Vec2(0, 1.2f));
    Battle().Inferno();
    Wait(2);
    // Five flights followed by five bursts: the resize keeps the first five entries and fills up
    // with the second sound. So all the fireballs must set off before the first one lands.
    std::vector fireballs(5, Inferno_1);
    fireballs.resize(10, Inferno_2);
    EXPECT_EQ(heard.Take(), fireballs);
}

} // namespace
} // namespace Orbek
