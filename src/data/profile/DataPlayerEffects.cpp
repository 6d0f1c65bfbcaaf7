/*
 * Works out the bonuses that equipped cards, workshop levels and finished research give. Each
 * source takes two steps: one method reads the record against the tables and keys the effects by
 * card, workshop attribute or research entry, and a second one files them under their effect
 * types. The results are copies, so they do not follow later changes to the profile.
 */
#include "data/profile/DataPlayer.h"

#include "data/managers/Managers.h"

namespace Orbek::Data {
namespace {

/// One entry for each effect type that `feeds` names, in ascending order.
template <class Source, std::size_t Count>
EffectDictionary ByEffectType(std::array<std::pair<EnumEffectType, Source>, Count> feeds,
                              const OrderedMap<Source, Effect>& effects) {
    // Pairs compare by their first member, the effect type. The array is a copy, so the caller's
    // table keeps its order.
    std::ranges::sort(feeds);
    EffectDictionary dictionary;
    for (const auto& [type, source] : feeds)
        dictionary.Add(type, effects.ValueOr(source, {}));
    return dictionary;
}

} // namespace

// Level 0 and an unknown id give 0. With a Base of 5 and a GrowthRate of 2, level 1 gives 5 and
// level 3 gives 5 + 2 * 2 = 9.
float DataPlayer::GetUnitAttrBounds(int id, int level, const DataLevel& dataLevel) {
    const ResearchData* research = dataLevel.GetResearchData(id);
    if (!research || level == 0)
        return 0;
    return research->Base + research->GrowthRate * static_cast<float>(level - 1);
}

OrderedMap<EnumCard, Effect> DataPlayer::GetAllCardSkillEffect() const {
    OrderedMap<EnumCard, Effect> effects;
    for (int slot = 0; slot < std::ssize(userData.cardSkillSlots); ++slot) {
        // Null for free and locked slots, which therefore add no effect.
        if (const CardData* card = GetSkillDataInSlot(slot)) {
            const int level = userData.CollectedCardSkills.ValueOr(card->Id, {}).Item2;
            effects.Add(static_cast<EnumCard>(card->Id),
                        {Cards().GetCardEffectValue(card->Id, level), card->CalcuType});
        }
    }
    return effects;
}

OrderedMap<EnumWorkshop, Effect> DataPlayer::GetAllWorkshopEffect() const {
    OrderedMap<EnumWorkshop, Effect> effects;
    for (const auto& [id, level] : userData.workshopAttributeLevel)
        if (const WorkshopData* attribute = Workshop().GetWorkshopData(id))
            effects.Add(static_cast<EnumWorkshop>(id), {attribute->ValueAt(level), attribute->CalcuType});
    return effects;
}

OrderedMap<int, OrderedMap<EnumResearch, Effect>> DataPlayer::GetUnitUpgradeAttrBounds() const {
    OrderedMap<int, OrderedMap<EnumResearch, Effect>> effects;
    // Goes through the table rather than the record, so the entries come in table order and saved
    // ids without a row have no effect.
    for (const ResearchData* research : Levels().GetAllResearchData()) {
        const auto* entries = userData.unitUpgradeDic.Find(research->UnitId);
        if (!entries || !entries->ValueOr(research->Id, false))
            continue;
        // A researched entry with no stored level counts as level 1, which gives its Base.
        const float value = GetUnitAttrBounds(research->Id, userData.unitLevelDic.ValueOr(research->Id, 1), Levels());
        // The unit's map is made at its first researched entry, so a unit without one is absent
        // from the result.
        effects[research->UnitId].Add(static_cast<EnumResearch>(research->Id), {value, research->CalcuType});
    }
    return effects;
}

EffectDictionary DataPlayer::GetEffectsFromWorkshop() const {
    return ByEffectType(DataWorkshop::EffectType2Workshop, GetAllWorkshopEffect());
}

EffectDictionary DataPlayer::GetEffectsFromCard() const {
    return ByEffectType(DataCard::EffectType2Card, GetAllCardSkillEffect());
}

UnitEffectDictionaries DataPlayer::GetEffectsFromResearch() const {
    UnitEffectDictionaries dictionaries;
    for (const auto& [unit, researched] : GetUnitUpgradeAttrBounds()) {
        EffectDictionary& dictionary = dictionaries[unit];
        for (const auto& [research, type] : DataLevel::Research2EffectType)
            if (const Effect* effect = researched.Find(research))
                dictionary.Add(type, *effect);
    }
    return dictionaries;
}

} // namespace Orbek::Data
