/*
 * Pairs upgrades with trials, staged battles boiled down to one figure, and demands that the
 * figure grows once the upgrade is in the profile. `ExpectEachToPay` resets the profile, grants
 * the companions, runs the trial, grants the upgrade and runs the same trial again. The trials are
 * closures, so nothing is played until they are called, after `SetUp` has started the game.
 * Bonuses reach the battle through the shared profile, so grants come before a trial starts its
 * battle, and a trial ends in `Leave` so that the next one can start. The last test instead
 * compares the display with a unit's values.
 */
#include "data/managers/DataCard.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataUnit.h"
#include "data/managers/DataWorkshop.h"
#include "playtest/bots/Hand.h"
#include "screens/hud/HudTest.h"

#include <variant>

// Whatever a player can buy between runs is tried in battle, once without it and once with it.
namespace Orbek {
namespace {

using Upgrade = std::variant<EnumWorkshop, EnumCard, EnumResearch>;
using W = EnumWorkshop;
using C = EnumCard;
using R = EnumResearch;
using enum EnumUnit;

template <class Manager>
Manager& Rows() {
    return GameEntry::Data().GetData<Manager>();
}

class UpgradeWorthTest : public HudTest {
protected:
    /// Plays a battle and gives a figure of which more is better.
    using Trial = std::function<double()>;

    struct Case {
        Upgrade upgrade;
        Trial trial;
        /// What the upgrade's description says that it goes with; both trials have these.
        std::vector<Upgrade> with{};
    };

    void SetUp() override { Start(); }

    // The gain must exceed 2 percent: a baseline of 100 needs more than 102, while a baseline of 0
    // is beaten by anything above 0.
    void ExpectEachToPay(const std::vector<Case>& cases) {
        const Data::UserData fresh = Profile();
        for (const Case& c : cases) {
            // Without this reset the grants of earlier cases would add up and hide what the
            // present upgrade does.
            Profile() = fresh;
            // Granted before the baseline, so that the upgrade under test is the one grant by
            // which the two trials differ.
            std::ranges::for_each(c.with, Grant);
            const double without = c.trial();
            Grant(c.upgrade);
            // The number is the enum value, which can repeat between the three kinds of upgrade;
            // the name of the failing test tells which kind is meant.
            const int id = std::visit([](auto row) { return static_cast<int>(row); }, c.upgrade);
            EXPECT_GT(c.trial(), without * 1.02) << "row " << id;
        }
    }

    // The type held by the variant picks the `GrantRow` overload, so a further kind of upgrade
    // needs an overload of its own.
    static void Grant(const Upgrade& upgrade) {
        std::visit([](auto row) { GrantRow(row); }, upgrade);
    }
    /// At its highest, where chances show within one battle.
    static void GrantRow(EnumWorkshop attribute) {
        const int id = static_cast<int>(attribute);
        Profile().workshopAttributeLevel[id] = Rows<Data::DataWorkshop>().GetWorkshopData(id)->ValueMaxLevel;
    }
    /// As it is drawn.
    static void GrantRow(EnumCard card) { Profile().cardSkillSlots.push_back({SkillSlotState::Equipped, card}); }
    /// Far enough to open the next entry.
    static void GrantRow(EnumResearch entry) {
        const int id = static_cast<int>(entry);
        // The first key is the unit that the entry belongs to, the second the entry itself; the
        // level below is stored under the entry's id, not the unit's.
        Profile().unitUpgradeDic[Rows<Data::DataLevel>().GetResearchData(id)->UnitId][id] = true;
        Profile().unitLevelDic[id] = 5;
    }

    // Offsets count from the middle of the current field, so a battle must have been started
    // before this is called.
    static Vec2 At(float x, float y) { return Battle().Field().Bounds().Center() + Vec2(x, y); }

    /// Unlike `Spawn` it brings the profile's bonuses.
    void Send(EnumUnit kind, Vec2 position) {
        // Creation takes no position, so the unit is placed afterwards. The tick comes first
        // because the unit has to be in the snapshot to be found.
        Battle().CreateOurUnit(static_cast<int>(kind), false);
        Ticks(1);
        // The newest unit is taken to be the one with the highest Id. The snapshot must not be
        // empty, since `std::ranges::max` has no result for an empty range.
        std::ranges::max(Ours().Snapshot(), {}, &EntityUnitLogicBase::Id)->Teleport(position);
    }

    // Sums the missing health of the units that the side still holds; one that has left the field
    // no longer adds to it.
    static double HealthLost(const UnitField& side) {
        double lost = 0;
        side.ForEach([&](const EntityUnitLogicBase& unit) { lost += (unit.MaxHealth() - unit.Health()).f; });
        return lost;
    }

    // The argument is worked out before the call, so the figure is read while the battle still
    // stands and is handed back after the battle has been given up.
    double Leave(double figure) {
        Abandon();
        if (IsOpen(EnumUIForm::UISettlementForm))
            LeaveSettlement();
        return figure;
    }

    /// The damage that one unit does to a loose crowd.
    Trial Harm(EnumUnit kind) {
        // Copies `kind` but keeps a pointer to the fixture, so the trial must not outlive the test
        // that built it.
        return [=, this] {
            StartArena();
            for (const Vec2 place : {Vec2(0, 0), Vec2(0.6f, 0), Vec2(-0.8f, 0.8f), Vec2(0, 1.05f), Vec2(0.8f, 0.8f)})
                Spawn(Foe::Imp, At(place.x, place.y), [](BattlingUnit& unit) {
                    Dummy(unit);
                    // Set after `Dummy`, so this value has the last word. A foe that died would
                    // take its lost health out of the sum.
                    unit.MaxHealth = 2000;
                });
            Send(kind, At(0, -1));
            Wait(45);
            return Leave(HealthLost(Enemies()));
        };
    }

    /// One over the time until the first hit on a distant foe.
    Trial Promptness(EnumUnit kind) {
        // The reciprocal turns a shorter wait into a larger figure: a hit after 2 seconds gives
        // 0.5, one after 1.6 seconds gives 0.625.
        return [=, this] {
            StartArena();
            Spawn(Foe::Imp, At(0, 2), Dummy);
            Send(kind, At(0, -1.5f));
            const double start = game->SecondsPlayed();
            game->WaitUntil([] { return HealthLost(Enemies()) > 0; });
            return Leave(1 / (game->SecondsPlayed() - start));
        };
    }

    /// The seconds that six units last, added up, each against an imp that it cannot kill.
    Trial Endurance(EnumUnit kind, float blowsToKill = 16) {
        return [=, this] {
            StartArena();
            // The blow is measured against the base health, not the upgraded one, so added health
            // means more blows. With a base of 80 and 16 blows each takes 5, and a unit upgraded
            // to 120 would stand 24.
            const float health = Rows<Data::DataUnit>().GetUnitData(static_cast<int>(kind))->BaseHealth;
            for (const float x : {-2.4f, 0.0f, 2.4f}) {
                for (const float y : {-2.0f, 1.5f}) {
                    Send(kind, At(x, y));
                    Spawn(Foe::Imp, At(x, y + 0.7f), [&](BattlingUnit& imp) {
                        imp.MaxHealth = 1e6;
                        imp.Attack = health / blowsToKill;
                    });
                }
            }
            double seconds = 0;
            // Samples the head count each tenth of a second for 40 seconds. Six units that last
            // throughout give 6 * 40 = 240, the ceiling unless more join; a unit that is brought
            // back counts again.
            for (int tenth = 0; tenth < 400; ++tenth, Wait(0.1))
                seconds += 0.1 * static_cast<double>(Ours().Snapshot().size());
            return Leave(seconds);
        };
    }

    /// What `read` gives after five levels won by critical hits.
    Trial AfterFiveLevels(double (*read)()) {
        // `read` is a plain function pointer, so the lambdas passed in cannot capture. It runs
        // before `Leave` gives up the battle whose form it reads.
        return [=, this] {
            StartRun();
            for (int level = 0; level < 5; ++level, Ticks(4))
                Enemies().ForEach([](EntityUnitLogicBase& foe) { foe.ReceiveDamage(BIorF(1e9f), true, nullptr); });
            return Leave(read());
        };
    }
    // Looks the form up anew at each call, because each trial plays a battle of its own.
    static const RunTallies& Tallies() {
        return UIExtension::GetUIForm<UIBattlingForm>(EnumUIForm::UIBattlingForm)->Tallies();
    }
    // The stated return type lets the lambda convert to `double (*)()` whatever the type of `f`.
    // These members are set before `SetUp` runs, which works because they merely build closures.
    const Trial food = AfterFiveLevels([]() -> double { return Tallies().Food().f; });
    const Trial coins = AfterFiveLevels([]() -> double { return Tallies().Coins().f; });
    // Drops the first two characters and parses the rest, so "0/30" would give 30. `std::stod`
    // throws if no number starts there.
    const Trial armyCap = AfterFiveLevels([] { return std::stod(TextAt("ArmyNumText").substr(2)); });

    const Trial healing = [this] {
        StartArena();
        for (const float x : {-2.0f, -1.0f, 1.0f, 2.0f})
            Spawn(Warrior, At(x, 0), Dummy)->BePoison(99);
        // Taken before the healer arrives, so the difference at the end is the health won back,
        // less anything the healer itself has lost.
        const double wounds = HealthLost(Ours());
        Send(Healer, At(0, 0));
        Wait(30);
        return Leave(wounds - HealthLost(Ours()));
    };
    // Thirty units give a chance enough draws to show. Whoever stands after the killing has come
    // back, so a baseline of 0 is beaten by a single revival.
    const Trial survivors = [this] {
        StartArena();
        for (int unit = 0; unit < 30; ++unit)
            Send(Warrior, At(0, 0));
        KillAll(Ours());
        Ticks(6);
        return Leave(static_cast<double>(Ours().Snapshot().size()));
    };
    const Trial speed = [this] {
        StartRun();
        return Leave(Battle().SpeedFactor());
    };
    const Trial freeUpgrades = [this] {
        // Must exist before the run starts, since it records just the events fired during its own
        // life.
        const EventRecorder<BattleFormUnitFreeUpgradeEventArgs> offers(GameEntry::Event());
        StartRun();
        for (int level = 0; level < 20; ++level)
            WinField();
        return Leave(static_cast<double>(offers.events.size()));
    };
};

TEST_F(UpgradeWorthTest, EveryWorkshopAttributePays) {
    // A third entry names what an upgrade needs to show at all: a critical factor has no effect
    // without critical hits, so the chance is granted in both trials.
    const std::vector<Case> cases{
        {W::Power, Harm(Warrior)},
        {W::AttackSpeed, Harm(Warrior)},
        {W::CriticalChance, Harm(Warrior)},
        {W::CriticalFactor, Harm(Warrior), {W::CriticalChance}},
        {W::MoveSpeed, Promptness(Warrior)},
        {W::AttackRange, Promptness(Archer)},
        {W::ProjectileSpeed, Promptness(Cannon)},
        {W::AreaDamageRadius, Harm(Cannon)},
        {W::RicochetChance, Harm(Archer)},
        {W::RicochetCount, Harm(Archer), {W::RicochetChance}},
        {W::MultishotChance, Harm(Archer)},
        {W::MultishotCount, Harm(Archer), {W::MultishotChance}},
        {W::Health, Endurance(Warrior)},
        {W::HealthRegen, Endurance(Warrior)},
        {W::DefensePercentage, Endurance(Warrior)},
        {W::BlockDamage, Endurance(Warrior)},
        {W::KnockbackChance, Endurance(Archer)},
        {W::KnockbackForce, Endurance(Archer), {W::KnockbackChance}},
        {W::ReviveChance, survivors},
        {W::CashPerKill, food},
        {W::CashPerLevel, food},
        {W::CoinsPerKill, coins},
        {W::CoinsPerLevel, coins},
        {W::StartFood, food},
        {W::MaxUnit, armyCap},
        {W::InterestPerLevel, food, {W::CashPerLevel}},
    };
    // Fails when the table gains a row that has no case here. It compares sizes alone, so a row
    // listed twice in place of another would go unnoticed.
    EXPECT_EQ(cases.size(), Data::DataWorkshop::EffectType2Workshop.size());
    ExpectEachToPay(cases);
}

TEST_F(UpgradeWorthTest, EveryCardThatCanBeDrawnPays) {
    ExpectEachToPay({
        {C::Power, Harm(Warrior)},
        {C::AttackSpeed, Harm(Warrior)},
        {C::Health, Endurance(Warrior)},
        {C::HealthRegen, Endurance(Warrior)},
        {C::Range, Promptness(Archer)},
        {C::Meat, food},
        {C::Coin, coins},
        {C::CriticalChance, Harm(Warrior)},
        {C::ExtraDefense, Endurance(Warrior)},
        {C::Shield, Endurance(Warrior)},
        {C::MaxUnit, armyCap},
        {C::FreeUpgrades, freeUpgrades},
        {C::CriticalCoin, coins},
        {C::Accelerator, speed},
        {C::StunChance, Endurance(Warrior)},
        {C::Resurrection, Endurance(Warrior)},
        {C::DeathRay, Harm(Warrior)},
        {C::SuperUnit, Harm(Warrior)},
        {C::Inferno, Harm(Warrior)},
    });
    // `HeroMode` has no case above. Pinning its rarity makes this test fail if that changes, which
    // is the moment to reconsider the list.
    EXPECT_EQ(Rows<Data::DataCard>().GetCardData(C::HeroMode)->Rarity, Quality::Legendary);
}

TEST_F(UpgradeWorthTest, EveryResearchEntryPays) {
    // Entries that work in pairs are tried both ways round, each with the other as companion. The
    // healer is given 2.5 blows, so one at base health falls to the third.
    const std::vector<Case> cases{
        {R::WarriorPower, Harm(Warrior)},
        {R::WarriorHealth, Endurance(Warrior)},
        {R::WarriorSplashDamage, Harm(Warrior)},
        {R::WarriorShield, Endurance(Warrior), {R::WarriorUnlimitedShield}},
        {R::WarriorUnlimitedShield, Endurance(Warrior), {R::WarriorShield}},
        {R::ArcherPower, Harm(Archer)},
        {R::ArcherHealth, Endurance(Archer)},
        {R::ArcherTimeBomb, Harm(Archer), {R::ArcherProgrammedTimeBomb}},
        {R::ArcherTimeBombExpansion, Harm(Archer), {R::ArcherTimeBomb, R::ArcherProgrammedTimeBomb}},
        {R::ArcherProgrammedTimeBomb, Harm(Archer), {R::ArcherTimeBomb}},
        {R::BladePower, Harm(Blade)},
        {R::BladeHealth, Endurance(Blade)},
        {R::BladeSplashDamage, Harm(Blade)},
        {R::BladeStun, Endurance(Blade), {R::BladeStunDuration}},
        {R::BladeStunDuration, Endurance(Blade), {R::BladeStun}},
        {R::WizardPower, Harm(Cannon)},
        {R::WizardHealth, Endurance(Cannon)},
        {R::WizardPoison, Harm(Cannon), {R::WizardPoisionPower}},
        {R::WizardPoisionPower, Harm(Cannon), {R::WizardPoison}},
        {R::WizardStun, Endurance(Cannon), {R::WizardStunDuration}},
        {R::WizardStunDuration, Endurance(Cannon), {R::WizardStun}},
        {R::HealerPower, healing},
        {R::HealerHealth, Endurance(Healer, 2.5f)},
        {R::HealerTeamHeal, healing},
        {R::HealerTeamHealPower, healing, {R::HealerTeamHeal}},
    };
    EXPECT_EQ(cases.size(), Data::DataLevel::Research2EffectType.size());
    ExpectEachToPay(cases);
}

// Row 0 shows the unit that the run begins with; each later row is opened by unlocking one more.
// Grants come before the run, so the shown values already contain them.
TEST_F(UpgradeWorthTest, EveryRowOfTheDisplayShowsTheValuesThatFight) {
    for (const Upgrade upgrade : std::vector<Upgrade>{W::Power, W::Health, W::AttackSpeed, C::Power, C::Health,
                                                      C::AttackSpeed, R::WarriorPower, R::WarriorHealth})
        Grant(upgrade);
    for (const R entry : {R::ArcherPower, R::BladeHealth, R::WizardPower, R::HealerHealth})
        Grant(entry);
    StartQuietRun();
    Hand hand(*game);
    for (int row = 0; row < 5; ++row) {
        // Refilled on each pass, so that neither the unlocking nor the three purchases in a row
        // can fail for want of food.
        SetFood(1e9);
        if (row > 0) {
            hand.Use("UnlockNewUnitButton");
            hand.Use("continueBtn");
            hand.Use("UIChooseUnitForm/btnBg");
        }
        // The highest Id belongs to the unit that was unlocked last, hence to the row being
        // checked.
        const EntityUnitLogicBase& unit = *std::ranges::max(Ours().Snapshot(), {}, &EntityUnitLogicBase::Id);
        for (const auto& [column, value] : {std::pair{"Power", &BattlingUnit::Attack},
                                            {"Health", &BattlingUnit::MaxHealth},
                                            {"AtkSpd", &BattlingUnit::AttackSpeed}}) {
            hand.Use(fmt::format("{}UpgradeInfo[{}]", column, row));
            const double shown = AmountShownOn(Playtest::Require(fmt::format("{}Num[{}]", column, row)));
            // Read after the purchase, so the label and the unit must both have taken it in. The
            // ratio leaves room for rounding: 101 shown for a true 100 passes, 102 does not.
            EXPECT_NEAR(shown / (unit.UnitData().*value), 1, 0.011) << column << " in row " << row;
        }
    }
}

} // namespace
} // namespace Orbek
