/*
 * Manages the card slots, the card collection, the workshop and research entries, and the checks
 * for unlocked functions and red points. All of it works on userData, with the tables giving
 * limits, costs and thresholds. The two Init methods fill in entries for table rows, so they need
 * the tables loaded. The checks change nothing and can be called at any time after the load.
 */
#include "data/profile/DataPlayer.h"

#include "data/managers/DataFunction.h"
#include "data/managers/Managers.h"
#include "engine/platform/Log.h"

namespace Orbek::Data {
namespace {

/// What a function's unlock threshold counts.
enum UnlockMeasure { BattlesPlayed = 1, HighestEpisode = 2 };

} // namespace

void DataPlayer::EquipCardSkill(EnumCard cardSkill) {
    auto& slots = userData.cardSkillSlots;
    // Looks for the state alone, so a locked slot is never taken. With no free slot the record
    // stays as it is.
    const auto free = std::ranges::find(slots, SkillSlotState::Free, &CardSkillSlot::skillSlotState);
    if (free == slots.end())
        Log::Error("技能槽已满！！！ 不可装备技能");
    else
        *free = {SkillSlotState::Equipped, cardSkill};
}

void DataPlayer::RemoveCardSkill(EnumCard cardSkill) {
    auto& slots = userData.cardSkillSlots;
    // State and card must both match. The slot is freed in place, so the other cards keep their
    // positions.
    if (const auto slot = std::ranges::find(slots, CardSkillSlot{SkillSlotState::Equipped, cardSkill});
        slot != slots.end())
        *slot = {SkillSlotState::Free};
}

bool DataPlayer::CheckCardSkillEquipped(EnumCard cardSkill) const {
    return std::ranges::count(userData.cardSkillSlots, CardSkillSlot{SkillSlotState::Equipped, cardSkill}) > 0;
}

const CardData* DataPlayer::GetSkillDataInSlot(int slotIdx) const {
    if (slotIdx < 0 || slotIdx >= std::ssize(userData.cardSkillSlots))
        return nullptr;
    const CardSkillSlot& slot = userData.cardSkillSlots[static_cast<std::size_t>(slotIdx)];
    // A slot index out of range, a slot in another state and a card without a row all end in null,
    // so callers need a single test.
    return slot.skillSlotState == SkillSlotState::Equipped ? Cards().GetCardData(slot.equippedSkill) : nullptr;
}

int DataPlayer::EquippedCardSkillNum() const {
    return static_cast<int>(
        std::ranges::count(userData.cardSkillSlots, SkillSlotState::Equipped, &CardSkillSlot::skillSlotState));
}

bool DataPlayer::UnlockCardSkill(int cardSkillId) {
    CollectedCard* card = userData.CollectedCardSkills.Find(cardSkillId);
    // Reconcile gives every card of the table an entry, so after a load a missing one means an id
    // that the table does not have.
    if (!card) {
        Log::Error("错误的卡片数据 {}", cardSkillId);
        return false;
    }
    // Item1 stays true until the first copy is drawn. The exchange reads and clears it in one
    // step, so the next draw returns false.
    const bool isFirstCopy = std::exchange(card->Item1, false);
    // Item3 counts the copies, the first one included.
    ++card->Item3;
    if (isFirstCopy)
        userData.hasLookedCardDetail[cardSkillId] = false;
    return isFirstCopy;
}

bool DataPlayer::IsHaveCanUpgradeCardSkill() const {
    return std::ranges::any_of(userData.CollectedCardSkills, [](const auto& entry) {
        const auto& [id, collected] = entry;
        const CardData* card = Cards().GetCardData(id);
        const CardLevelData* next = Cards().GetCardLevelData(collected.Item2 + 1);
        // Item2 is the level and Item3 the copies held. The cost stands in the row of the next
        // level: a card at level 2 needs the CardNum of row 3. The level rows are shared by all
        // cards, so a row for the next level can exist although this card has reached its own
        // maximum.
        return card && next && collected.Item2 < card->MaxLevel() && collected.Item3 >= next->CardNum;
    });
}

void DataPlayer::InitWorkshop() {
    for (const WorkshopData* attribute : Workshop().GetAllWorkshopData())
        userData.workshopAttributeLevel.Add(attribute->Id, 0);
    for (const WorkshopGroupData* group : Workshop().GetAllWorkshopGroupData())
        userData.workshopGroups.Add(group->Id, group->NeedGroup == WorkshopGroupData::NoGroup && group->Cost == 0);
}

void DataPlayer::InitUnitUpgrade() {
    // Built anew, because the research page shows a unit's entries in the order of this map.
    const auto saved = std::exchange(userData.unitUpgradeDic, {});
    // Goes through the table, so a finished entry stays finished, a new row starts as not
    // researched, and a saved id without a row is dropped.
    for (const ResearchData* research : Levels().GetAllResearchData()) {
        const auto* entries = saved.Find(research->UnitId);
        userData.unitUpgradeDic[research->UnitId][research->Id] = entries && entries->ValueOr(research->Id, false);
    }
}

bool DataPlayer::CheckFunctionUnlocked(EnumFunction function) const {
    // A function without a row, or with a Type that is neither measure, stays locked. With the
    // type BattlesPlayed and a Value of 3, it opens once the third battle is counted.
    const FunctionData* row = GameEntry::Data().GetData<DataFunction>().GetFunctionData(function);
    if (row && row->Type == BattlesPlayed)
        return userData.battleCountNum >= row->Value;
    return row && row->Type == HighestEpisode && userData.currentHighestEpisode >= row->Value;
}

bool DataPlayer::CheckRedPoint(RedPointTypeEnum redPoint) const {
    switch (redPoint) {
    case RedPointTypeEnum::MainFormShop:
        // One offer with an ad view or a free claim left is enough.
        return std::ranges::any_of(userData.shopCountAndTime, [](const auto& offer) {
            return offer.second.ViewAdCount > 0 || offer.second.FreeCount > 0;
        });
    case RedPointTypeEnum::MainFormCardSkill:
        return IsHaveCanUpgradeCardSkill();
    // Listed so that they answer false without the error below, which is for values outside the
    // enumeration.
    case RedPointTypeEnum::MainFormUBattlePrepare:
    case RedPointTypeEnum::MainFormDungeon:
    case RedPointTypeEnum::DungeonFormEvents:
    case RedPointTypeEnum::DungeonFormResearch:
        return false;
    }
    Log::Error("错误的红点枚举值");
    return false;
}

} // namespace Orbek::Data
