#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/RecordText.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

/// An occupied cell of a level. Columns count to the right and rows downwards, both from 1.
struct GridCell {
    /// A big brick also covers the cells to the right and below. In the dungeon, an enemy's cell is a spawn point.
    enum Type { SmallBrick = 1, BigBrick, Enemy };

    int x = 0;
    int y = 0;
    int cellType = 0;

    bool operator==(const GridCell&) const = default;
};

struct LevelData : DRLevel {
    /// Parsed on every call.
    std::vector<GridCell> Grid() const;
};

using LevelEpisodeData = DREpisode;

struct DungeonEventData : DRDungeonEvent {
    /// What winning a level pays; 0 for a level that does not exist.
    static int DungeonRewardRedBottle(int dungeonLevel, int tier);
    static int DungeonRewardGem(int dungeonLevel, int tier);

    const std::vector<int>& EnemyIds() const { return EnermyIds; }
};

struct BossEventData : DRBossEvent {
    /// What beating a boss pays; 0 for a level that does not exist.
    static int BossRewardRedBottle(int bossLevel, int tier);
    static int BossRewardGem(int bossLevel, int tier);
};

struct ResearchData : DRResearch {
    std::string Title() const { return Localize(DRResearch::Title); }
    std::string Description() const { return Localize(DRResearch::Description); }
};

/// Where and against what the player fights, and what research can buy.
class DataLevel final : public DataBase {
public:
    /// The effect type that each research entry feeds.
    static const std::array<std::pair<EnumResearch, EnumEffectType>, 25> Research2EffectType;

    const LevelData* GetLevelData(int id) const { return dicLevelData.Find(id); }
    /// Episode 11 looks like episode 1, and so on.
    const LevelEpisodeData* GetEpisodeData(int id) const;
    const DungeonEventData* GetDungeonEventData(int id) const { return dicDungeonEventData.Find(id); }
    const BossEventData* GetBossEventData(int id) const { return dicBossEventData.Find(id); }
    const ResearchData* GetResearchData(int id) const { return dicResearchData.Find(id); }
    std::vector<const ResearchData*> GetAllResearchData() const { return dicResearchData.All(); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;
    void RequireWhatABattleDrawsOn() const;

    Records<LevelData> dicLevelData;
    Records<DungeonEventData> dicDungeonEventData;
    Records<BossEventData> dicBossEventData;
    Records<LevelEpisodeData> dicEpisodeData;
    Records<ResearchData> dicResearchData;
};

} // namespace Orbek::Data
