/*
 * Fits a loaded record to the tables, one area after another. Within an area, unknown ids are
 * removed first, and only then are levels limited, because the limits are read from the rows
 * without a null check. Changing that order would dereference null for an id that has no row.
 */
#include "data/profile/Reconcile.h"

#include "data/managers/Managers.h"
#include "data/profile/UserData.h"

#include <algorithm>

namespace Orbek::Data {
namespace {

template <class Map>
void KeepKeys(Map& map, auto isKnown) {
    map.RemoveIf([&](const auto& entry) { return !isKnown(entry.first); });
}

int Limit(int level, int lowest, int highest) {
    // The lower bound is applied last and so wins when a row's maximum lies below it: Limit(3, 1,
    // 0) takes 0, then returns 1. std::clamp would be undefined for such bounds.
    return std::max(lowest, std::min(level, highest));
}

void ReconcileWorkshop(UserData& record) {
    KeepKeys(record.workshopGroups, [](int id) { return Workshop().GetWorkshopGroupData(id); });
    KeepKeys(record.workshopAttributeLevel, [](int id) { return Workshop().GetWorkshopData(id); });
    for (auto& [id, level] : record.workshopAttributeLevel)
        level = Limit(level, 0, Workshop().GetWorkshopData(id)->ValueMaxLevel);
}

void ReconcileResearch(UserData& record) {
    KeepKeys(record.unitLevelDic, [](int id) { return Levels().GetResearchData(id); });
    // Research levels start at 1, unlike workshop levels, which start at 0.
    for (auto& [id, level] : record.unitLevelDic)
        level = Limit(level, 1, Levels().GetResearchData(id)->MaxLevel);

    for (auto& unit : record.unitUpgradeDic) {
        KeepKeys(unit.second, [&](int id) {
            const ResearchData* research = Levels().GetResearchData(id);
            // An entry must also stand under the unit that its row names; a valid id filed under
            // another unit is dropped.
            return research && research->UnitId == unit.first;
        });
    }
    // Comes after the filtering, which can leave a unit without entries.
    record.unitUpgradeDic.RemoveIf([](const auto& unit) { return unit.second.empty(); });
}

void ReconcileCollection(UserData& record) {
    const auto isCard = [](int id) { return Cards().GetCardData(id); };
    KeepKeys(record.hasLookedCardDetail, isCard);
    KeepKeys(record.CollectedCardSkills, isCard);
    for (const CardData* card : Cards().GetAllCardData()) {
        // The index makes an entry for a card that the record lacks, and the limit below then
        // lifts its level to at least 1.
        CollectedCard& collected = record.CollectedCardSkills[card->Id];
        collected.Item2 = Limit(collected.Item2, 1, card->MaxLevel());
    }
}

/// Leaves at least one usable slot, each card in one slot at most, and one locked slot at the end while more are sold.
void ReconcileSlots(UserData& record) {
    std::vector<CardSkillSlot> slots;
    for (const CardSkillSlot& slot : record.cardSkillSlots) {
        // Every locked slot is skipped, since one is put back at the end. Slots beyond the maximum
        // are dropped.
        if (slot.skillSlotState == SkillSlotState::Lock || slots.size() == MaxCardSlots)
            continue;
        // The count looks only at the slots taken so far, so the first of two equal cards stays
        // and the second becomes a free slot. If MaxCardSlots is above 2, the slots A, A, Lock
        // become A, Free, Lock.
        const bool holdsCard = slot.skillSlotState == SkillSlotState::Equipped &&
                               Cards().GetCardData(slot.equippedSkill) && std::ranges::count(slots, slot) == 0;
        slots.push_back(holdsCard ? slot : CardSkillSlot{SkillSlotState::Free});
    }
    if (slots.empty())
        slots.push_back({SkillSlotState::Free});
    if (slots.size() < MaxCardSlots)
        slots.push_back({SkillSlotState::Lock});
    record.cardSkillSlots = std::move(slots);
}

/// Only the values of the enumerations are kept, so that a made-up save cannot keep its size through every later save.
void ReconcileFlags(UserData& record) {
    // The default maps serve as the lists of known keys; their values are not used.
    const auto steps = UserFields::NoGuideSteps();
    const auto functions = UserFields::NoFunctions();
    KeepKeys(record.GuideInfo, [&](GuideStep step) { return steps.Contains(step); });
    for (auto* flags : {&record.unlockFunctionInfo, &record.unlockRewardInfo})
        KeepKeys(*flags, [&](EnumFunction function) { return functions.Contains(function); });
}

} // namespace

void Reconcile(UserData& record) {
    ReconcileFlags(record);
    ReconcileWorkshop(record);
    ReconcileResearch(record);
    ReconcileCollection(record);
    ReconcileSlots(record);
    // Offers that are not among ShopOffers go, so they cannot light the shop's red point.
    KeepKeys(record.shopCountAndTime, [](EnumShop row) { return std::ranges::count(ShopOffers, row) > 0; });
}

} // namespace Orbek::Data
