/*
 * Fills a player's record with random progress, all of it drawn from the caller's dice. The
 * counters and currencies come first, then the workshop, research and cards, whose ids and highest
 * levels are read from the game's tables. The draws must keep their number and order, or the same
 * seed gives another profile.
 */
#include "playtest/bots/LateProfile.h"

#include "data/managers/Managers.h"
#include "data/profile/UserData.h"
#include "playtest/bots/Dice.h"

namespace Orbek {
namespace {

using namespace Data;

void BuyUpgrades(UserData& record, Dice& dice) {
    // An open group stays open and draws no number, and a closed one opens three times in four.
    for (auto& group : record.workshopGroups)
        group.second = group.second || !dice.OneIn(4);
    for (const WorkshopData* attribute : Workshop().GetAllWorkshopData())
        record.workshopAttributeLevel[attribute->Id] = dice.Between(0, attribute->ValueMaxLevel);
    for (const ResearchData* research : Levels().GetAllResearchData()) {
        if (dice.OneIn(4))
            continue;
        record.unitUpgradeDic[research->UnitId][research->Id] = true;
        record.unitLevelDic[research->Id] = dice.Between(1, research->MaxLevel);
    }
}

void CollectCards(UserData& record, Dice& dice) {
    // Emptied because the loop only appends. A card is collected four times in five, and then
    // equipped two times in three.
    record.cardSkillSlots.clear();
    for (const CardData* card : Cards().GetAllCardData()) {
        if (dice.OneIn(5))
            continue;
        record.CollectedCardSkills[card->Id] = {false, dice.Between(1, card->MaxLevel()), dice.Between(0, 40)};
        if (!dice.OneIn(3))
            record.cardSkillSlots.push_back({SkillSlotState::Equipped, static_cast<EnumCard>(card->Id)});
    }
}

} // namespace

void MakeLateProfile(UserData& record, Dice& dice) {
    record.battleCountNum = dice.Between(3, 300);
    record.currentHighestEpisode = dice.Between(2, 12);
    record.currentDungeonEventTier = dice.Between(1, 4);
    record.currentBossEventTier = dice.Between(1, 4);
    record.coinNum = BIorF(dice.Between(0, 50'000'000));
    record.gem = dice.Between(0, 20'000);
    record.redBottleNum = dice.Between(0, 50'000);
    record.dungeonKey = dice.Between(5, 30);
    record.ticketSkipAd = dice.Between(0, 5);
    BuyUpgrades(record, dice);
    CollectCards(record, dice);
}

} // namespace Orbek
