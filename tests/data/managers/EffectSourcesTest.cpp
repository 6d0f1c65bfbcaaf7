/*
 * Checks the static tables that tie effects to workshop attributes, cards and research entries
 * against a list written out by hand. The tables have different key and value enums, so their
 * entries are flattened into one vector of integer pairs tagged with the table they came from. A
 * single matcher then compares the two vectors, and one failure message can show missing and
 * surplus links of the three tables together. No player is loaded: the tables are read straight
 * from the data classes.
 */
#include "data/managers/DataCard.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataWorkshop.h"

#include <gmock/gmock.h>

namespace Orbek::Data {
namespace {

// Keeps links of different tables apart once their enums have become plain integers: without the
// tag, two links with equal numbers from different tables would count as the same pair.
enum class Source { Workshop, Card, Research };

/// Workshop and card: effect type -> attribute or card. Research: entry -> effect type.
struct Pairing {
    Source source;
    int from;
    int to;

    // The matcher pairs expected with actual elements through this operator, so the source has to
    // agree as well as both numbers.
    bool operator==(const Pairing&) const = default;
    // GoogleTest finds this by argument-dependent lookup when it prints a mismatch. The values
    // appear as numbers, with 0 for Workshop, 1 for Card and 2 for Research in the first place.
    friend void PrintTo(const Pairing& p, std::ostream* out) {
        *out << "{" << static_cast<int>(p.source) << ", " << p.from << ", " << p.to << "}";
    }
};

// Enum types and length are deduced from the array, so one template serves tables of different
// types and sizes. It appends and never clears, which lets several tables gather in one vector.
template <class From, class To, std::size_t Count>
void Collect(Source source, const std::array<std::pair<From, To>, Count>& map, std::vector<Pairing>& into) {
    // Walks the full declared length. A table declared longer than its initialisers ends in
    // zero-filled pairs, and these would turn up here as surplus links.
    for (const auto& [from, to] : map)
        into.push_back({source, static_cast<int>(from), static_cast<int>(to)});
}

// The match is exact in both directions: a link that is missing, added, doubled or pointed at
// another target fails the test. A change to one of the tables therefore needs the same change in
// the list below.
TEST(EffectSourcesTest, EachWorkshopAttributeCardAndResearchEntryFeedsItsEffect) {
    using enum Source;
    using E = EnumEffectType;
    using W = EnumWorkshop;
    using C = EnumCard;
    using R = EnumResearch;
    // Drops the enum types, so the compiler does not check which way round a row is written.
    // Workshop and Card rows put the effect first, Research rows put the entry first.
    const auto pair = [](Source source, auto from, auto to) {
        return Pairing{source, static_cast<int>(from), static_cast<int>(to)};
    };
    // Holds 26 workshop, 20 card and 25 research rows. Research runs from entry to effect because
    // several entries feed the same effect: the five Power entries lead to Attack, which could not
    // be stored with Attack as a unique key.
    const std::vector<Pairing> expected = {
        pair(Workshop, E::Attack, W::Power),
        pair(Workshop, E::MaxHealth, W::Health),
        pair(Workshop, E::MoveSpeed, W::MoveSpeed),
        pair(Workshop, E::AttackSpeed, W::AttackSpeed),
        pair(Workshop, E::AttackRange, W::AttackRange),
        pair(Workshop, E::ProjectileSpeed, W::ProjectileSpeed),
        pair(Workshop, E::AreaDamageRadius, W::AreaDamageRadius),
        pair(Workshop, E::CriticalChance, W::CriticalChance),
        pair(Workshop, E::CriticalFactor, W::CriticalFactor),
        pair(Workshop, E::RicochetChance, W::RicochetChance),
        pair(Workshop, E::RicochetCount, W::RicochetCount),
        pair(Workshop, E::MultishotChance, W::MultishotChance),
        pair(Workshop, E::MultishotCount, W::MultishotCount),
        pair(Workshop, E::HealthRegen, W::HealthRegen),
        pair(Workshop, E::DefensePercentage, W::DefensePercentage),
        pair(Workshop, E::BlockDamage, W::BlockDamage),
        pair(Workshop, E::KnockbackChance, W::KnockbackChance),
        pair(Workshop, E::KnockbackForce, W::KnockbackForce),
        pair(Workshop, E::ReviveChance, W::ReviveChance),
        pair(Workshop, E::CashPerKill, W::CashPerKill),
        pair(Workshop, E::CashPerLevel, W::CashPerLevel),
        pair(Workshop, E::CoinsPerKill, W::CoinsPerKill),
        pair(Workshop, E::CoinsPerLevel, W::CoinsPerLevel),
        pair(Workshop, E::StartFood, W::StartFood),
        pair(Workshop, E::MaxUnit, W::MaxUnit),
        pair(Workshop, E::InterestPerLevel, W::InterestPerLevel),

        pair(Card, E::Attack, C::Power),
        pair(Card, E::AttackSpeed, C::AttackSpeed),
        pair(Card, E::MaxHealth, C::Health),
        pair(Card, E::HealthRegen, C::HealthRegen),
        pair(Card, E::AttackRange, C::Range),
        pair(Card, E::AllMeat, C::Meat),
        pair(Card, E::AllCoin, C::Coin),
        pair(Card, E::CriticalChance, C::CriticalChance),
        pair(Card, E::DefensePercentage, C::ExtraDefense),
        pair(Card, E::BlockDamage, C::Shield),
        pair(Card, E::MaxUnit, C::MaxUnit),
        pair(Card, E::FreeUpgrades, C::FreeUpgrades),
        pair(Card, E::CriticalCoin, C::CriticalCoin),
        pair(Card, E::Accelerator, C::Accelerator),
        pair(Card, E::StunChance, C::StunChance),
        pair(Card, E::Resurrection, C::Resurrection),
        pair(Card, E::DeathRay, C::DeathRay),
        pair(Card, E::SuperUnit, C::SuperUnit),
        pair(Card, E::Inferno, C::Inferno),
        pair(Card, E::HeroMode, C::HeroMode),

        pair(Research, R::WarriorPower, E::Attack),
        pair(Research, R::ArcherPower, E::Attack),
        pair(Research, R::BladePower, E::Attack),
        pair(Research, R::WizardPower, E::Attack),
        pair(Research, R::HealerPower, E::Attack),
        pair(Research, R::WarriorHealth, E::MaxHealth),
        pair(Research, R::ArcherHealth, E::MaxHealth),
        pair(Research, R::BladeHealth, E::MaxHealth),
        pair(Research, R::WizardHealth, E::MaxHealth),
        pair(Research, R::HealerHealth, E::MaxHealth),
        pair(Research, R::WarriorSplashDamage, E::SplashDamage),
        pair(Research, R::BladeSplashDamage, E::SplashDamage),
        pair(Research, R::WarriorShield, E::ResearchShieldCD),
        pair(Research, R::WarriorUnlimitedShield, E::ResearchShieldRate),
        pair(Research, R::ArcherTimeBomb, E::ResearchBombCD),
        pair(Research, R::ArcherTimeBombExpansion, E::ResearchBombArea),
        pair(Research, R::ArcherProgrammedTimeBomb, E::ResearchBombDamage),
        pair(Research, R::BladeStun, E::ResearchStunCD),
        pair(Research, R::WizardStun, E::ResearchStunCD),
        pair(Research, R::BladeStunDuration, E::ResearchStunDuration),
        pair(Research, R::WizardStunDuration, E::ResearchStunDuration),
        pair(Research, R::WizardPoison, E::ResearchPoisonCD),
        pair(Research, R::WizardPoisionPower, E::ResearchPoisonDamage),
        pair(Research, R::HealerTeamHeal, E::ResearchTeamHealCD),
        pair(Research, R::HealerTeamHealPower, E::ResearchTeamHealPower),
    };

    // Starts empty and is filled by the three calls below. Their order does not matter to the
    // result, but each call needs the tag that belongs to its table.
    std::vector<Pairing> actual;
    Collect(Workshop, DataWorkshop::EffectType2Workshop, actual);
    Collect(Card, DataCard::EffectType2Card, actual);
    Collect(Research, DataLevel::Research2EffectType, actual);
    // Only the pairs count: a unit looks its bonuses up attribute by attribute, whatever order they come in.
    EXPECT_THAT(actual, testing::UnorderedElementsAreArray(expected));
}

} // namespace
} // namespace Orbek::Data
