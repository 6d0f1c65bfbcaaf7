/*
 * Checks the parsed tables against the catalogue, against each other and against rules such as
 * FighterFault, and reports a fault at the line of its row where there is one. CheckTables goes
 * through the sheets row by row, where RowChecker looks at what one row says and CheckReferences
 * at the rows it points to. The sound and UI groups come afterwards, since they are judged
 * together. CheckConfigReferences is a separate entry that ties one config value to the Level
 * table. Faults are recorded and the checks go on, so one run can show many of them.
 */
#include "bake/TableChecks.h"

#include "bake/Catalogue.h"
#include "bake/ConfigChecks.h"
#include "data/tables/ConfigKeys.h"
#include "data/tables/RowReferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace Orbek::Bake {

namespace {

/// Checks the texts, sprites and assets that one row refers to, and how it writes what it names. There is one `Check`
/// for each table that refers to anything. The rows of other tables are `RowReferences`.
class RowChecker {
public:
    const Catalogue& catalogue;
    Diagnostics& diagnostics;
    const Location& where;

    // Taken by rows of types without an overload below, since a plain function is preferred to a
    // template. A new table therefore compiles without a check of its own.
    void Check(const auto&) {}

    void Check(const DRAssetsPath& row) { catalogue.Resolve(Reference::Asset, row.AssetPath, where, diagnostics); }

    void Check(const DRUnit& row) {
        NeedText(row.Name);
        NeedText(row.Description);
        NeedSprite("UnitIcon", row.Icon);
        CheckFighter(row);
    }

    void Check(const DREnemy& row) {
        if (!row.Icon.empty())
            NeedSprite("UnitIcon", row.Icon);
        CheckFighter(row);
    }

    void Check(const DREpisode& row) {
        catalogue.Resolve(Reference::Asset, AssetRoot + "Res/Prefab/" + row.Map + ".prefab", where, diagnostics);
        NeedSprite("Episode", row.BrickSprite);
        NeedSprite("Episode", row.BigBrickSprite);
    }

    void Check(const DRCard& row) {
        CheckUpgrade(row);
        NeedSprite("CardSkillIcon", row.Icon);
        // Called for what they throw; the results are dropped. Each has its own Readable, so both
        // faults of a row are reported.
        Readable([&] { TriggerRange(row); });
        Readable([&] { TriggerUnits(row); });
    }

    void Check(const DRResearch& row) {
        CheckUpgrade(row);
        Refuse(ResearchFault(row));
        NeedSprite("UpgradeIcon", row.Icon);
    }

    void Check(const DRWorkshop& row) {
        CheckUpgrade(row);
        Refuse(WorkshopFault(row));
    }

    void Check(const DRWorkshopGroup& row) {
        Refuse(WorkshopGroupFault(row));
        NeedText(row.Title);
    }

    void Check(const DRShop& row) {
        Refuse(ShopFault(row));
        NeedText(row.UITitle);
        NeedText(row.Desc);
        NeedSprite("Icons", row.Icon);
        if (!row.ShopIcon.empty())
            NeedSprite("Shop", row.ShopIcon);
    }

private:
    void Refuse(const std::optional<std::string>& fault) {
        if (fault)
            diagnostics.Error(where, *fault);
    }

    void CheckFighter(const auto& row) { Refuse(FighterFault(row)); }

    void CheckUpgrade(const auto& row) {
        NeedText(row.Title);
        NeedText(row.Description);
        // Compares the ends only, which is enough while Add is the lowest and Assignment the
        // highest of consecutive values.
        if (row.CalcuType < EnumEffectCalculateType::Add || row.CalcuType > EnumEffectCalculateType::Assignment)
            diagnostics.Error(where, "CalcuType must be 1, 2 or 3");
    }

    void NeedText(const std::string& key) { catalogue.Resolve(Reference::Text, key, where, diagnostics); }

    void NeedSprite(const std::string& atlas, const std::string& sprite) {
        catalogue.Resolve(Reference::Sprite, atlas + "/" + sprite, where, diagnostics);
    }

    // Turns the invalid_argument of a reader into an error at this row. Other exceptions pass
    // through.
    void Readable(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::invalid_argument& error) {
            diagnostics.Error(where, error.what());
        }
    }
};

template <class Row>
void CheckReferences(const TableSet& tables, const Row& row, const Location& where, Diagnostics& diagnostics) {
    try {
        // ForEach gives the target's row type, which picks the sheet, and the id, which must be a
        // key of that sheet's lines. The answer is returned to ForEach.
        RowReferences::ForEach(row, [&]<class Other>(std::type_identity<Other>, int id) {
            const bool found = std::get<Sheet<Other>>(tables).lines.contains(id);
            if (!found)
                diagnostics.Error(where, fmt::format("there is no {} row {}", Other::Table.name, id));
            return found;
        });
    } catch (const std::invalid_argument&) {
        // The row's own check reports it.
    }
}

/// The groups that sounds play in, in the order of first mention, as the game makes them.
void CheckSoundGroups(const TableSet& tables, Diagnostics& diagnostics) {
    const auto& sounds = std::get<Sheet<DRSound>>(tables).rows;
    // Nor would the game find the sounds that it plays; a bake of a few tables is about those.
    if (sounds.empty())
        return;
    const auto& groups = std::get<Sheet<DRSoundGroup>>(tables);
    // Holds each group once: sounds in the groups 2, 1, 2 give 2, 1. An id without a row is passed
    // over here.
    std::vector<const DRSoundGroup*> played;
    for (const DRSound& sound : sounds) {
        const auto group = std::ranges::find(groups.rows, sound.SoundGroupId, &DRSoundGroup::Id);
        if (group != groups.rows.end() && std::ranges::count(played, &*group) == 0)
            played.push_back(&*group);
    }
    std::vector<std::string_view> names;
    for (const DRSoundGroup* group : played)
        names.push_back(group->Name);
    const std::optional<SoundGroupFault> fault = SoundGroupsFault(names);
    if (!fault)
        return;
    // The code names the groups that the settings switch, as it names rows and texts.
    if (fault->group < played.size())
        diagnostics.Error(groups.lines.at(played[fault->group]->Id), fault->what);
    else
        diagnostics.Dangling({fmt::format("tables/{}.tsv", DRSoundGroup::Table.name)}, fault->what);
}

/// The groups that forms open in, as the game makes them.
void CheckUIGroups(const TableSet& tables, Diagnostics& diagnostics) {
    const auto& groups = std::get<Sheet<DRUIGroup>>(tables);
    // Gathered in full before the check below, because a group's depth is judged against the whole
    // set in use. Groups that no form opens are left out.
    std::vector<const DRUIGroup*> used;
    for (const DRUIForm& form : std::get<Sheet<DRUIForm>>(tables).rows) {
        const auto group = std::ranges::find(groups.rows, form.UIGroupId, &DRUIGroup::Id);
        if (group != groups.rows.end() && std::ranges::count(used, &*group) == 0)
            used.push_back(&*group);
    }
    for (const DRUIGroup* group : used)
        if (const std::optional<std::string> fault = UIGroupDepthFault(*group, used))
            diagnostics.Error(groups.lines.at(group->Id), *fault);
}

} // namespace

void CheckTables(const TableSet& tables, const Catalogue& catalogue, Diagnostics& diagnostics) {
    const auto checkSheet = [&](const auto& sheet) {
        for (const auto& row : sheet.rows) {
            // Relies on the sheet holding a line for the Id of each row; `at` throws otherwise.
            const Location& where = sheet.lines.at(row.Id);
            RowChecker{catalogue, diagnostics, where}.Check(row);
            CheckReferences(tables, row, where, diagnostics);
        }
    };
    // Visits the sheets in the order of the tuple, so a table added to TableSet is covered without
    // a change here.
    std::apply([&](const auto&... sheets) { (checkSheet(sheets), ...); }, tables);
    CheckSoundGroups(tables, diagnostics);
    CheckUIGroups(tables, diagnostics);
}

void CheckConfigReferences(const TableSet& tables, const SourceFile& config, Diagnostics& diagnostics) {
    // Faults met while reading go into this local object and are dropped, so that they are not
    // reported twice.
    Diagnostics reportedByTheConfigJob;
    const auto values = ReadConfig(config, reportedByTheConfigJob);
    constexpr const ConfigKey::Rule& rule = ConfigKey::RuleOf(ConfigKey::DungeonLevelId);
    const auto dungeonMap = values.find(rule.key);
    // A missing or refused value ends the check quietly, and the cast below sees only a value that
    // Refusal let through.
    if (dungeonMap == values.end() || ConfigKey::Refusal(rule, dungeonMap->second.value))
        return;
    const int id = static_cast<int>(dungeonMap->second.value);
    if (!std::get<Sheet<DRLevel>>(tables).lines.contains(id))
        diagnostics.Error(dungeonMap->second.where, fmt::format("there is no Level row {}", id));
}

} // namespace Orbek::Bake
