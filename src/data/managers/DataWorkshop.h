#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/RecordText.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

struct WorkshopData : DRWorkshop {
    std::string Title() const { return Localize(DRWorkshop::Title); }
    std::string Description() const { return Localize(DRWorkshop::Description); }
    float ValueAt(int level) const { return ValueBase + ValueGrowthRate * static_cast<float>(level); }
    /// The row's format with `value` in place of every "(v)".
    std::string ValueFormat(std::string_view value) const { return FillValue(DRWorkshop::ValueFormat, value); }
};

struct WorkshopGroupData : DRWorkshopGroup {
    /// The `NeedGroup` of the first group of a category.
    static constexpr int NoGroup = -1;

    std::string Title() const { return Localize(DRWorkshopGroup::Title); }
};

/// The first group of a category, in row order, that needs `needGroupId`; null when none.
const WorkshopGroupData* GroupAfter(const Records<WorkshopGroupData>& groups, WorkshopCategory category,
                                    int needGroupId);
/// The groups of a category in the order in which they open. It ends at a group met before: a chain that led back to
/// one would go round for ever.
std::vector<const WorkshopGroupData*> GroupChain(const Records<WorkshopGroupData>& groups, WorkshopCategory category);

/// The workshop attributes and the groups in which they are unlocked.
class DataWorkshop final : public DataBase {
public:
    /// The attribute that feeds each effect type.
    static const std::array<std::pair<EnumEffectType, EnumWorkshop>, 26> EffectType2Workshop;

    const WorkshopData* GetWorkshopData(int id) const { return attributes.Find(id); }
    std::vector<const WorkshopData*> GetAllWorkshopData() const { return attributes.All(); }
    const WorkshopGroupData* GetWorkshopGroupData(int id) const { return groups.Find(id); }
    /// The group of a category that comes after `needGroupId`.
    const WorkshopGroupData* GetWorkshopGroupData(WorkshopCategory category, int needGroupId) const {
        return GroupAfter(groups, category, needGroupId);
    }
    std::vector<const WorkshopGroupData*> GetGroupChain(WorkshopCategory category) const {
        return GroupChain(groups, category);
    }
    std::vector<const WorkshopGroupData*> GetAllWorkshopGroupData() const { return groups.All(); }
    /// The number of the attribute's category; 0 when no group lists it.
    int GetWorkshopDataCategory(int id) const;

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<WorkshopData> attributes;
    Records<WorkshopGroupData> groups;
};

} // namespace Orbek::Data
