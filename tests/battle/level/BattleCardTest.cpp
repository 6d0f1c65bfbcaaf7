/*
 * Plays battles with one card equipped and checks when its skill fires, whom it affects and how
 * strongly. `StartWith` starts the game and hands back the card's data row, from which the
 * expected figures are worked out, so most checks follow the table when it is retuned. The card
 * has to be in its slot before the arena or run begins. `ExpectOnTimer` serves the skills that
 * fire by the clock; others are set off by attacks, by won levels or by a direct call.
 */
#include "battle/effects/EntityDeathRay.h"
#include "battle/effects/EntityInferno.h"
#include "data/managers/DataCard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace Orbek {
namespace {

class BattleCardTest : public BattleTest {
protected:
    /// Starts the game with the card in its slot, at level 1.
    const Data::CardData& StartWith(EnumCard card, const GameSetup& setup = {}) {
        // The order matters: there is no player before the game starts, and the card is unlocked
        // before it is put in a slot.
        Start(setup);
        Player().UnlockCardSkill(static_cast<int>(card));
        Player().EquipCardSkill(card);
        return *GameEntry::Data().GetData<Data::DataCard>().GetCardData(card);
    }

    /// Waits for a timed skill to show, and checks that it came within the card's range of battle time.
    void ExpectOnTimer(const Data::CardData& card, const std::function<bool()>& hasFired) {
        // Elapsed time is turned into battle time: 8 seconds at a factor of 1.5 are 12. For a
        // range of 10 to 15 anything above 9 and below 15 passes, the spare second covering battle
        // time spent before the call.
        const double start = Time::Elapsed();
        ASSERT_TRUE(game->WaitUntil(hasFired, 60));
        const double seconds = (Time::Elapsed() - start) * Battle().SpeedFactor();
        EXPECT_GT(seconds, card.CDValue().first - 1);
        EXPECT_LT(seconds, card.CDValue().second);
    }

    static float Harm(const Unit& unit) { return (unit->MaxHealth() - unit->Health()).f; }
};

TEST_F(BattleCardTest, TriggersFireAfterTheirCountAndArmAgain) {
    Start();
    CardTriggers triggers;
    std::string fired;
    // An attack trigger takes the kinds that it counts and the range of its count; with no kinds
    // given, it counts them all. The upper end is not drawn, so {4, 5} means 4, while {3, 3} means
    // 3.
    triggers.AddAttackTrigger({1, 2}, {3, 3}, [&] { fired += 'a'; });
    triggers.AddAttackTrigger({}, {4, 5}, [&] { fired += 'b'; });
    triggers.AddTimerTrigger({2, 3}, [&] { fired += 't'; });

    for (const int kind : {1, 2, 5, 1, 1, 1, 1, 5}) {
        triggers.CountAttack(kind);
        fired += '.';
    }
    // Trigger a skips the 5, so its third hit is the fourth attack, and the next three 1s fire it
    // again. Trigger b counts all attacks and fires on the fourth and the eighth.
    EXPECT_EQ(std::exchange(fired, ""), "...ab...a.b.");

    // What is left over when a timer runs out is not carried on.
    for (int i = 0; i < 4; ++i) {
        // With 2 seconds drawn, the second step reaches 3 and fires. Had the spare second been
        // kept, the third step would reach 2.5 and fire as well; instead it takes until the
        // fourth.
        triggers.Advance(1.5f);
        fired += '.';
    }
    EXPECT_EQ(fired, ".t..t.");
}

TEST_F(BattleCardTest, ThunderStunsTheFirstFewEnemiesButNoBricks) {
    const Data::CardData& card = StartWith(EnumCard::StunChance);
    StartArena();
    const Unit brick = Spawn(Foe::Brick, {0, 0});
    std::vector<Unit> imps;
    // Runs up to and including `Value1`, which makes one imp more than the card can stun; the last
    // one must stay awake.
    for (int i = 0; i <= card.Value1; ++i)
        imps.push_back(Spawn(Foe::Imp, {-3 + 0.6f * static_cast<float>(i), 2}));

    ExpectOnTimer(card, [&] { return imps[0]->IsStunned(); });
    EXPECT_FALSE(brick->IsStunned());
    EXPECT_EQ(std::ranges::count_if(imps, [](const Unit& imp) { return imp->IsStunned(); }), card.Value1);
    EXPECT_FALSE(imps.back()->IsStunned());
}

TEST_F(BattleCardTest, ResurrectionBringsBackTheLatestFallenAtHalfHealthAndProtected) {
    const Data::CardData& card = StartWith(EnumCard::Resurrection);
    // The expected kinds below hold for two revivals, so another value in the table has to stop
    // the test here.
    ASSERT_EQ(card.Value1, 2);
    StartArena();
    for (const EnumUnit kind : {EnumUnit::Warrior, EnumUnit::Archer, EnumUnit::Blade})
        Kill(*Spawn(kind, {0, 0}));
    // Lets the fallen leave the field. Otherwise the army would not be empty yet, and the wait
    // below would end at once.
    Ticks(3);

    ExpectOnTimer(card, [] { return !Ours().Snapshot().empty(); });
    std::vector<int> kinds;
    for (EntityUnitLogicBase* unit : Ours().Snapshot()) {
        kinds.push_back(unit->UnitData().UnitId);
        // The blow must change nothing: the rate still reads one half, which shows both the health
        // on return and the protection.
        unit->ReceiveDamage(BIorF(1000), false, nullptr);
        EXPECT_NEAR(unit->GetCurrentHealthRate(), 0.5f, 0.01f);
    }
    // Which of the two returns first is not part of the check.
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector{2, 3}));
}

TEST_F(BattleCardTest, ResurrectionStopsAtAFullArmy) {
    StartWith(EnumCard::Resurrection);
    StartRun();
    for (int i = 0; i < 31; ++i)
        Fire<SendTroopEventArgs>(1, false);
    Ticks(2);
    // Three deaths bring the army down to 29. The card could bring back two, but one place is left
    // under the cap of 30.
    for (int i = 0; i < 3; ++i)
        Kill(*Ours().Snapshot().at(static_cast<std::size_t>(i)));
    Ticks(3);
    ASSERT_EQ(Ours().Size(), 29);

    Battle().Resurrection();
    Ticks(1);
    EXPECT_EQ(Ours().Size(), 30);
}

TEST_F(BattleCardTest, TheDeathRayCrossesTheWholeFieldWithTheUpgradedWarriorsAttack) {
    // The tall window makes a long field, so the ray has far to go between the two imps.
    const Data::CardData& card = StartWith(EnumCard::DeathRay, {.size = {1080, 2400}});
    StartArena();
    const Rect field = Battle().Field().Bounds();
    const Unit ours = Spawn(EnumUnit::Warrior, {0, field.min.y + 1}, Dummy);
    const Unit near = Spawn(Foe::Imp, {0, field.min.y + 2}, Dummy);
    const Unit far = Spawn(Foe::Imp, {0, field.max.y - 0.6f}, Dummy);
    // Sent after the warrior has been placed, so the ray has to use the attack as it is when it
    // fires, not the one at the start.
    Fire<BattleUnitUpgradeEventArgs>(1, AttrUpgradeType::Power, 3.0f);

    ExpectOnTimer(card, [] { return Scene::FindComponent<EntityDeathRay>() != nullptr; });
    Wait(3);
    // `Base` is a percentage: a damage of 20 and a `Base` of 300 would give 60.
    EXPECT_NEAR(Harm(near), ours->Damage().f * card.Base / 100, 0.01);
    EXPECT_EQ(Harm(far), Harm(near));
    EXPECT_EQ(Harm(ours), 0);
}

TEST_F(BattleCardTest, FuryMultipliesOurDamageForAWhile) {
    const Data::CardData& card = StartWith(EnumCard::SuperUnit);
    StartArena();
    const Unit warrior = Spawn(EnumUnit::Warrior, {0, 0});
    const float attack = warrior->Damage().f;

    ExpectOnTimer(card, [&] { return warrior->Damage().f != attack; });
    EXPECT_FLOAT_EQ(warrior->Damage().f, attack * card.Base);
    // `Value1` counts battle seconds, and the battle runs at 1.5: a value of 6 is over after 4
    // real seconds, plus a tenth to spare.
    Wait(static_cast<float>(card.Value1) / 1.5f + 0.1f);
    EXPECT_EQ(warrior->Damage().f, attack);
}

TEST_F(BattleCardTest, OurAttacksSetOffFiveFireballs) {
    const Data::CardData& card = StartWith(EnumCard::Inferno);
    StartArena();
    const Unit warrior = Spawn(EnumUnit::Warrior, {-3, 0});
    // Stands next to the warrior and far from the target, so that the target's loss comes from the
    // fireballs alone.
    const Unit sparringPartner = Spawn(Foe::Brick, {-3, 0.6f}, Dummy);
    const Unit target = Spawn(Foe::BigBrick, Battle().Field().OurBase() + Vec2(0, 1), Dummy);

    ASSERT_TRUE(game->WaitUntil([] { return Scene::FindComponent<EntityInferno>() != nullptr; }, 60));
    // Harm divided by the damage of one blow gives the number of blows. One less than the range is
    // allowed, as the blow that sets off the skill may not have landed yet.
    const float attacks = Harm(sparringPartner) / warrior->Damage().f;
    EXPECT_GE(attacks, static_cast<float>(card.CDValue().first - 1));
    EXPECT_LT(attacks, static_cast<float>(card.CDValue().second));
    Wait(3);
    EXPECT_NEAR(Harm(target), 5 * warrior->Damage().f * card.Base / 100, 0.05);
}

TEST_F(BattleCardTest, TheAcceleratorTriplesTheSpeedOfTheFirstMainLineLevelsOnly) {
    const Data::CardData& card = StartWith(EnumCard::Accelerator);
    // A boss level is played first, to show that the equipped card leaves its speed at the usual
    // 1.5.
    StartRun(LevelType::Boss);
    EXPECT_EQ(Battle().SpeedFactor(), 1.5f);
    Abandon();

    StartRun();
    Fire<BattleUnitUpgradeEventArgs>(1, AttrUpgradeType::Health, 1000.0f);
    EXPECT_NEAR(UnitSpeed(), 4.5, 0.2);
    // The factor is checked before each win, so when the loop ends the accelerated levels are used
    // up and the next one runs at 1.5 again.
    for (int level = 1; level <= static_cast<int>(card.Base); ++level) {
        EXPECT_EQ(Battle().SpeedFactor(), 4.5f);
        WinField();
    }
    EXPECT_NEAR(UnitSpeed(), 1.5, 0.1);
}

TEST_F(BattleCardTest, ThePermanentSpeedUpHoldsWhenATimedOneEnds) {
    Start({.profile = R"({"lastSpeedUpTime": 0.6})"});
    StartRun();
    EventRecorder<RefreshSpeedUpButtonState> endings(GameEntry::Event());
    // The timer runs in battle time: 0.45 * 1.5 = 0.675, just past the 0.6 in the profile.
    Wait(0.45);

    EXPECT_EQ(endings.events.size(), 1u);
    EXPECT_NEAR(UnitSpeed(), 1.5, 0.1);
}

TEST_F(BattleCardTest, ATimedSpeedUpWaitsOutTheAcceleratedLevels) {
    const Data::CardData& card = StartWith(EnumCard::Accelerator, {.profile = R"({"lastSpeedUpTime": 60})"});
    StartRun();
    Wait(5);
    // Five seconds in an accelerated level must not touch the stored time at all.
    EXPECT_EQ(Profile().lastSpeedUpTime, 60);
    for (int level = 1; level <= static_cast<int>(card.Base); ++level)
        WinField();

    const float left = Profile().lastSpeedUpTime;
    EXPECT_GT(left, 59);
    Wait(2);
    // Two real seconds at 1.5 use up 3 of the stored ones.
    EXPECT_NEAR(Profile().lastSpeedUpTime, left - 3, 0.1);
}

TEST_F(BattleCardTest, SomeWonLevelsBringAFreeUpgrade) {
    const Data::CardData& card = StartWith(EnumCard::FreeUpgrades);
    StartRun();
    EventRecorder<BattleFormUnitFreeUpgradeEventArgs> gifts(GameEntry::Event());
    for (int level = 1; level <= 25; ++level)
        WinField();
    // The gifts are drawn by chance, hence the wide margin: a `Base` of 40 would expect 10 and
    // accept 4 to 16.
    EXPECT_NEAR(static_cast<double>(gifts.events.size()), 25 * card.Base / 100, 6);
}

} // namespace
} // namespace Orbek
