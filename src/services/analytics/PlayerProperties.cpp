/*
 * Builds the property maps for the analytics from the player's profile. PlayerSuperProperties
 * collects the plain values and leaves the nested ones to helpers, which join ids from the profile
 * with titles from the data tables and leave out ids that have no row. PlaceholderSuperProperties
 * gives the same keys with neutral values, so a key added to or renamed in one has to follow in
 * the other.
 */
#include "services/analytics/PlayerProperties.h"

#include "data/managers/Managers.h"
#include "data/profile/Player.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

using namespace Data;

// Tier 3 and level 12 give "Tier:3, Level:12".
std::string Progress(int tier, int level) {
    return fmt::format("Tier:{0}, Level:{1}", tier, level);
}

// Gives two parallel lists: the same position in both means the same group. With groups 1 (attack,
// unlocked), 2 (defense, locked) and 3 (attack, locked), Attack yields the titles of 1 and 3 with
// true and false.
PropertyMap WorkshopGroups(const UserData& user, WorkshopCategory category) {
    PropertyList titles;
    PropertyList unlocked;
    for (const auto& [id, isUnlocked] : user.workshopGroups) {
        const WorkshopGroupData* group = Workshop().GetWorkshopGroupData(id);
        // The skip comes before both appends; leaving out a title alone would shift every later
        // flag.
        if (!group || group->WorkshopCategory != category)
            continue;
        titles.emplace_back(group->Title());
        unlocked.emplace_back(isUnlocked);
    }
    return {{"title_list", titles}, {"isUnlock_list", unlocked}};
}

// Flattens the nested map into one entry for each pair of unit and research: two units with three
// and two researches give five entries.
PropertyList Research(const UserData& user) {
    PropertyList entries;
    for (const auto& [unitId, research] : user.unitUpgradeDic) {
        const UnitData* unit = Units().GetUnitData(unitId);
        for (const auto& entry : research) {
            const ResearchData* row = Levels().GetResearchData(entry.first);
            // An unknown unit loses all its entries, an unknown research row just its own. The
            // level comes from unitLevelDic under the research id, with 0 when it is not recorded
            // there.
            if (unit && row)
                entries.emplace_back(PropertyMap{{"unit_Name", unit->Name()},
                                                 {"attribute_name", row->Title()},
                                                 {"attribute_level", user.unitLevelDic.ValueOr(entry.first, 0)}});
        }
    }
    return entries;
}

// Three parallel lists, all appended under one test so that they stay equally long. The category
// is looked up by id, not read from the attribute row.
PropertyMap WorkshopAttributes(const UserData& user) {
    const auto& workshop = Workshop();
    PropertyList titles;
    PropertyList levels;
    PropertyList categories;
    for (const auto& [id, level] : user.workshopAttributeLevel) {
        if (const WorkshopData* attribute = workshop.GetWorkshopData(id)) {
            titles.emplace_back(attribute->Title());
            levels.emplace_back(level);
            categories.emplace_back(workshop.GetWorkshopDataCategory(id));
        }
    }
    return {{"attribute_name_list", titles}, {"attribute_level_list", levels}, {"attribute_type_list", categories}};
}

// A slot without a card is left out, so each entry carries its own slot number, counted from 0:
// cards in slots 0 and 2 give two entries, numbered 0 and 2. The level is read from the
// collection; a card not found there gets the level of a default entry.
PropertyList CardSlots(const UserData& user) {
    PropertyList slots;
    for (int slot = 0; slot < std::ssize(user.cardSkillSlots); ++slot)
        if (const CardData* card = Player().GetSkillDataInSlot(slot))
            slots.emplace_back(PropertyMap{{"Unlock_Card_Slot_number", slot},
                                           {"Card_level", user.CollectedCardSkills.ValueOr(card->Id, {}).Item2},
                                           {"Card_Name", card->Title()}});
    return slots;
}

// Covers the whole collection, whether or not a card sits in a slot. Item2 is the level, as in
// CardSlots, and both lists share their positions.
PropertyMap CardCollection(const UserData& user) {
    PropertyList titles;
    PropertyList levels;
    for (const auto& [id, collected] : user.CollectedCardSkills) {
        if (const CardData* card = Cards().GetCardData(id)) {
            titles.emplace_back(card->Title());
            levels.emplace_back(collected.Item2);
        }
    }
    return {{"Card_Name_List", titles}, {"Card_level_List", levels}};
}

} // namespace

// A snapshot of the profile at the moment of the call; it has to be built again to show later
// changes. The sums of coins, gems, keys and tickets go out as text, not numbers, and their
// placeholders are text as well, while the episode values have the number 0 there.
PropertyMap PlayerSuperProperties() {
    const UserData& user = Player().userData;
    return {{"user_id", user.userId},
            {"current_highest_episode", user.currentHighestEpisode},
            {"current_episode_highest_level", user.currentEpisodeHighestLevel},
            {"start_time", Clock::Now()},
            {"MainLine_last_start_time", user.lastMainLineBattleTime},
            {"boss_progress", Progress(user.currentBossEventTier, user.currentBossEventHighestLevel)},
            {"dungeon_progress", Progress(user.currentDungeonEventTier, user.currentDungeonEventHighestLevel)},
            {"gold_sum", user.coinNum.bi().ToString()},
            {"diamond_sum", std::to_string(user.gem)},
            {"admission_fee_sum", std::to_string(user.dungeonKey)},
            {"ad_fee_sum", std::to_string(user.ticketSkipAd)},
            {"Work_Shop_at_unlock", WorkshopGroups(user, WorkshopCategory::Attack)},
            {"Work_Shop_hp_unlock", WorkshopGroups(user, WorkshopCategory::Defense)},
            {"Work_Shop_food_unlock", WorkshopGroups(user, WorkshopCategory::Income)},
            {"unit_list", Research(user)},
            {"tmp_items_detail", WorkshopAttributes(user)},
            {"Unlock_Card_Slot_info", CardSlots(user)},
            {"Card_warehouse", CardCollection(user)}};
}

// Reads neither the profile nor the data tables, so it can be built without them; the clock is its
// one outside source.
PropertyMap PlaceholderSuperProperties() {
    const std::string blank = " ";
    const PropertyMap map{{"void_data1", blank}, {"void_data2", blank}};
    // A list holding the one map, for the two keys whose real values are lists of maps: unit_list
    // and Unlock_Card_Slot_info.
    const PropertyList list{map};
    return {{"user_id", blank},
            {"current_highest_episode", 0},
            {"current_episode_highest_level", 0},
            {"start_time", Clock::Now()},
            {"MainLine_last_start_time", Clock::Now()},
            {"boss_progress", blank},
            {"dungeon_progress", blank},
            {"gold_sum", blank},
            {"diamond_sum", blank},
            {"admission_fee_sum", blank},
            {"ad_fee_sum", blank},
            {"Work_Shop_at_unlock", map},
            {"Work_Shop_hp_unlock", map},
            {"Work_Shop_food_unlock", map},
            {"unit_list", list},
            {"tmp_items_detail", map},
            {"Unlock_Card_Slot_info", list},
            {"Card_warehouse", map}};
}

// Kept apart from the super properties, because AnalyticsProvider takes the two kinds through
// different calls.
PropertyMap PlayerUserProperties() {
    const UserData& user = Player().userData;
    return {{"last_payment_time", user.lastPaymentTime},
            {"total_purchase_money", user.totalPurchaseMoney},
            {"total_play_num", user.totalPlayNum}};
}

} // namespace Orbek
