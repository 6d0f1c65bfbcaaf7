/*
 * Turns the cards' skills into triggers for a run and carries the skills out. BuildCardTriggers
 * ties each card that counts attacks or seconds to a method here and files it in
 * levelBattlingData.cardSkills. AddAttackCount feeds that store with attacks, and a trigger that
 * goes off calls back into the matching skill. The skills read their strength from
 * levelBattlingData.cardEffect and their limits from the card's own row through CardParameter.
 */
#include "battle/level/LevelControl.h"

#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/managers/DataCard.h"
#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"

namespace Orbek {
namespace {

/// Values of a card's `CDType`.
constexpr int AfterAttacks = 1;
constexpr int AfterSeconds = 2;

/// The death ray and the inferno deal a percentage of this unit's attack.
constexpr int baseUnitId = 1;
// Stands in for the death ray and the inferno when the run holds no effect of theirs.
constexpr Effect OnePercent{1, EnumEffectCalculateType::Multi};
constexpr int InfernoFireballs = 5;

} // namespace

// The actions capture this, so the triggers must not outlive the controller.
void LevelControl::BuildCardTriggers() {
    const OrderedMap<EnumCard, CardTriggers::Action> cardTriggers{
        {EnumCard::StunChance, [this] { StunChance(); }}, {EnumCard::Resurrection, [this] { Resurrection(); }},
        {EnumCard::DeathRay, [this] { DeathRay(); }},     {EnumCard::SuperUnit, [this] { SuperUnit(); }},
        {EnumCard::Inferno, [this] { Inferno(); }},       {EnumCard::HeroMode, [this] { HeroMode(); }},
    };
    CardTriggers& skills = levelBattlingData.cardSkills;
    for (const auto& [id, effect] : dataPlayer.GetAllCardSkillEffect()) {
        const Data::CardData& card = *dataCard.GetCardData(id);
        // Cards with another CDType have no trigger and are passed over without an error.
        if (card.CDType != AfterAttacks && card.CDType != AfterSeconds)
            continue;
        const CardTriggers::Action* action = cardTriggers.Find(id);
        if (!action)
            Log::Error("Card '{0}' has a trigger but no skill.", card.Id);
        else if (card.CDType == AfterAttacks)
            skills.AddAttackTrigger(card.CDTarget().value_or(std::vector<int>()), card.CDValue(), *action);
        else
            skills.AddTimerTrigger(card.CDValue(), *action);
    }
}

void LevelControl::AddAttackCount(int unitId) {
    if (IsRunning())
        levelBattlingData.cardSkills.CountAttack(unitId);
}

void LevelControl::StunChance() {
    const float seconds = levelBattlingData.cardEffect.ValueOr(EnumEffectType::StunChance, {}).value;
    if (seconds <= 0)
        return;
    // A limit of 0 or less is never reached.
    int left = CardParameter(EnumCard::StunChance);
    // A snapshot allows the walk to be left by return once the limit is reached.
    for (EntityUnitLogicBase* enemy : levelBattlingData.dicEnemyUnits.Snapshot()) {
        if (enemy->UnitData().CharacterType == BattlingUnit::Obstacle)
            continue;
        enemy->InStun(seconds);
        // Counts down after the stun, and obstacles do not use up the limit: with 3, the third
        // enemy stunned brings it to 0 and ends the walk.
        if (--left == 0)
            return;
    }
}

void LevelControl::Resurrection() {
    std::vector<int>& fallen = levelBattlingData.latestDiedUnit;
    const int room = LevelBattlingData::maxUnit - levelBattlingData.dicOurUnits.Size();
    // The smallest of the card's limit, the free places and the number of fallen decides. With a
    // limit of 3, room for 2 and 5 fallen, the last two to die return, the latest first. Each
    // leaves the list, so one death is made good once.
    for (int left = std::min(CardParameter(EnumCard::Resurrection), room); left > 0 && !fallen.empty(); --left) {
        CreateOurUnit(fallen.back(), true);
        fallen.pop_back();
    }
}

void LevelControl::DeathRay() {
    const Effect percent = levelBattlingData.cardEffect.ValueOr(EnumEffectType::DeathRay, OnePercent);
    // The effect counts in percent, hence the division: the fallback of 1 turns an attack of 200
    // into 2.
    const BIorF damage(BattlingUnit::CalculateValue(BaseUnitAttack(), percent) / 100);
    Log::Info("death ray damage: {0}", damage.f);
    CreateDeathRayEntity({battlefield.OurBase().x, battlefield.Bounds().min.y}, damage);
}

void LevelControl::SuperUnit() {
    const float multiplier = levelBattlingData.cardEffect.ValueOr(EnumEffectType::SuperUnit, {}).value;
    if (multiplier == 0)
        return;
    const auto seconds = static_cast<float>(CardParameter(EnumCard::SuperUnit));
    levelBattlingData.dicOurUnits.ForEach([=](EntityUnitLogicBase& unit) { unit.BeSuper(multiplier, seconds); });
}

void LevelControl::Inferno() {
    const Effect percent = levelBattlingData.cardEffect.ValueOr(EnumEffectType::Inferno, OnePercent);
    // The percentage is applied to 1 to get a bare factor, and the product with the attack is then
    // formed in BIorF. Each fireball carries this full damage, not a share of it.
    const BIorF damage = BIorF(BaseUnitAttack()) * BIorF(BattlingUnit::CalculateValue(1, percent) / 100);
    Log::Info("inferno damage: {0}", damage.f);
    for (int i = 0; i < InfernoFireballs; ++i)
        CreateInfernoEntity(battlefield.OurBase(), damage);
}

int LevelControl::CardParameter(EnumCard card) const {
    const Data::CardData* row = dataCard.GetCardData(card);
    // A missing row gives 0: Resurrection then brings nobody back, while StunChance has no limit.
    return row ? int{row->Value1} : 0;
}

// Builds a record just to read its attack, so the run's bonuses are included and no unit appears
// on the field. An unknown kind gives 0, and with it a skill without damage.
float LevelControl::BaseUnitAttack() const {
    const auto unit = BuildOurUnit(baseUnitId);
    return unit ? unit->Attack : 0;
}

} // namespace Orbek
