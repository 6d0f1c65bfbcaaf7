/*
 * Loads the workshop's attributes and groups and answers how they relate: which group follows
 * another, and which category an attribute falls in. The links are not stored apart but found by
 * scanning the groups on each call, so row order decides whenever two groups would fit.
 */
#include "data/managers/DataWorkshop.h"

#include "data/managers/DataTableExtension.h"

#include <algorithm>

namespace Orbek::Data {

using namespace DataTableExtension;

void DataWorkshop::OnPreload() {
    LoadDataTable("Workshop");
    LoadDataTable("WorkshopGroup");
}

void DataWorkshop::OnLoad() {
    attributes.AddAll(GetRows<DRWorkshop>());
    // Each set is checked as soon as it is filled, so a fault in an attribute is reported before
    // the groups are read.
    attributes.RefuseDamaged(WorkshopFault);
    groups.AddAll(GetRows<DRWorkshopGroup>());
    groups.RefuseDamaged(WorkshopGroupFault);
}

void DataWorkshop::OnUnload() {
    attributes.Clear();
    groups.Clear();
}

// Here the effect type comes first and the workshop entry second. Each appears once, so the table
// can be searched from either side. Its size must match the declaration in the header.
const std::array<std::pair<EnumEffectType, EnumWorkshop>, 26> DataWorkshop::EffectType2Workshop{{
    {EnumEffectType::Attack, EnumWorkshop::Power},
    {EnumEffectType::MaxHealth, EnumWorkshop::Health},
    {EnumEffectType::MoveSpeed, EnumWorkshop::MoveSpeed},
    {EnumEffectType::AttackSpeed, EnumWorkshop::AttackSpeed},
    {EnumEffectType::AttackRange, EnumWorkshop::AttackRange},
    {EnumEffectType::ProjectileSpeed, EnumWorkshop::ProjectileSpeed},
    {EnumEffectType::AreaDamageRadius, EnumWorkshop::AreaDamageRadius},
    {EnumEffectType::CriticalChance, EnumWorkshop::CriticalChance},
    {EnumEffectType::CriticalFactor, EnumWorkshop::CriticalFactor},
    {EnumEffectType::RicochetChance, EnumWorkshop::RicochetChance},
    {EnumEffectType::RicochetCount, EnumWorkshop::RicochetCount},
    {EnumEffectType::MultishotChance, EnumWorkshop::MultishotChance},
    {EnumEffectType::MultishotCount, EnumWorkshop::MultishotCount},
    {EnumEffectType::HealthRegen, EnumWorkshop::HealthRegen},
    {EnumEffectType::DefensePercentage, EnumWorkshop::DefensePercentage},
    {EnumEffectType::BlockDamage, EnumWorkshop::BlockDamage},
    {EnumEffectType::KnockbackChance, EnumWorkshop::KnockbackChance},
    {EnumEffectType::KnockbackForce, EnumWorkshop::KnockbackForce},
    {EnumEffectType::ReviveChance, EnumWorkshop::ReviveChance},
    {EnumEffectType::CashPerKill, EnumWorkshop::CashPerKill},
    {EnumEffectType::CashPerLevel, EnumWorkshop::CashPerLevel},
    {EnumEffectType::CoinsPerKill, EnumWorkshop::CoinsPerKill},
    {EnumEffectType::CoinsPerLevel, EnumWorkshop::CoinsPerLevel},
    {EnumEffectType::StartFood, EnumWorkshop::StartFood},
    {EnumEffectType::MaxUnit, EnumWorkshop::MaxUnit},
    {EnumEffectType::InterestPerLevel, EnumWorkshop::InterestPerLevel},
}};

// Two groups of a category that need the same group compete, and only the earlier row is ever
// returned.
const WorkshopGroupData* GroupAfter(const Records<WorkshopGroupData>& groups, WorkshopCategory category,
                                    int needGroupId) {
    for (const WorkshopGroupData& group : groups)
        if (group.WorkshopCategory == category && group.NeedGroup == needGroupId)
            return &group;
    return nullptr;
}

// Starts from the group that needs NoGroup and follows each Id to the group that needs it. With
// group 1 needing -1, group 2 needing 1 and group 3 needing 2, the chain is 1, 2, 3, whatever
// their row order. A category without a first group gives an empty chain.
std::vector<const WorkshopGroupData*> GroupChain(const Records<WorkshopGroupData>& groups, WorkshopCategory category) {
    std::vector<const WorkshopGroupData*> chain;
    // The search of the chain compares addresses, not contents. A group whose Id is -1 would lead
    // back to the first group, and the loop ends there.
    for (const WorkshopGroupData* group = GroupAfter(groups, category, WorkshopGroupData::NoGroup);
         group && std::ranges::count(chain, group) == 0; group = GroupAfter(groups, category, group->Id))
        chain.push_back(group);
    return chain;
}

// If several groups list the attribute, the first in row order decides. Since 0 means that none
// does, a category numbered 0 could not be told from a missing one.
int DataWorkshop::GetWorkshopDataCategory(int id) const {
    for (const WorkshopGroupData& group : groups)
        if (std::ranges::count(group.WorkshopIds, id) > 0)
            return static_cast<int>(group.WorkshopCategory);
    return 0;
}

} // namespace Orbek::Data
