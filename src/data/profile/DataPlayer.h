#pragma once

#include "data/managers/DataBase.h"
#include "data/profile/Effect.h"
#include "data/profile/SaveFile.h"
#include "data/profile/UnitStatistics.h"
#include "data/profile/UserData.h"

#include <string_view>

namespace Orbek::Data {

class DataLevel;
struct CardData;

/// The player's profile: the saved record, and every operation on its currencies and its progress.
/// It loads once every other manager has, since it checks the save against the cards, the workshop and the research.
class DataPlayer final : public DataBase {
public:
    static constexpr float AutoSaveSeconds = 10;

    DataPlayer();

    /// The only field that is saved.
    UserData userData;
    LevelType LastBattleType = LevelType::MainLine;
    /// The shop page opens at the gem offers next time.
    bool isGem = false;
    int currentEpisode = 1;
    OrderedMap<EnumUnit, LevelOurUnitNumData> LevelOurUnitNumDataDic;
    /// Seconds until the next automatic save; the battle controller counts it down.
    float saveDownTime = 0;
    WorkshopCategory lastSelectedCategory = WorkshopCategory::Attack;

    void LoadData();
    /// Does nothing before the first load, when the record is not yet the player's.
    void SaveData();
    /// Notes a start of the game, and a login day when the date is new.
    void UpdateUserActualVisitTimeStamp();

    // A negative amount spends. The reason goes to the analytics; `isEventFire` only decides whether screens are told.
    void AddCoin(const BIorF& value, std::string_view changeReason, bool isEventFire = true);
    void AddGem(int value, std::string_view changeReason, bool isEventFire = true);
    /// Refuses, with an error, to go below zero.
    void AddDungeonKey(int value, std::string_view changeReason, bool isEventFire = true);
    /// Stops at zero.
    void AddRedBottle(int value, std::string_view changeReason, bool isEventFire = true);

    int GetSkipAdTicketCount() const { return userData.ticketSkipAd; }
    void AddTicketSkipAd(int ticketCount, bool isEventFire = true);
    /// Spends a skip-ad ticket.
    void ViewAd();
    /// Sets the time left; it does not add up.
    void AddSpeedUpTime() { userData.lastSpeedUpTime = SpeedUpSeconds; }
    void AddBattleNum();

    /// Takes the first free slot, whether or not the card is in another one.
    void EquipCardSkill(EnumCard cardSkill);
    void RemoveCardSkill(EnumCard cardSkill);
    bool CheckCardSkillEquipped(EnumCard cardSkill) const;
    /// Null unless that slot is Equipped.
    const CardData* GetSkillDataInSlot(int slotIdx) const;
    int EquippedCardSkillNum() const;
    /// Adds a drawn copy to the collection; true when it is the first.
    bool UnlockCardSkill(int cardSkillId);
    bool IsHaveCanUpgradeCardSkill() const;

    /// Adds the attributes and groups that the record lacks.
    void InitWorkshop();
    void UpgradeWorkshop(int workshopId) { ++userData.workshopAttributeLevel[workshopId]; }
    void UnlockWorkshopGroup(int workshopGroupId) { userData.workshopGroups[workshopGroupId] = true; }

    /// Adds the research entries that the record lacks.
    void InitUnitUpgrade();
    /// The value of research entry `id` at a level.
    static float GetUnitAttrBounds(int id, int level, const DataLevel& dataLevel);

    bool CheckFunctionUnlocked(EnumFunction function) const;
    bool CheckGuideShouldBeShow(GuideStep step) const { return !userData.GuideInfo.ValueOr(step, false); }
    bool CheckRedPoint(RedPointTypeEnum redPoint) const;

    void InitLevelOurUnitNumDataDic();

    /// The equipped cards, in slot order.
    OrderedMap<EnumCard, Effect> GetAllCardSkillEffect() const;
    OrderedMap<EnumWorkshop, Effect> GetAllWorkshopEffect() const;
    /// The researched entries by unit id.
    OrderedMap<int, OrderedMap<EnumResearch, Effect>> GetUnitUpgradeAttrBounds() const;

    // Built anew on every call. The first two hold every effect type that their source can feed, with a neutral effect
    // where it does not; the third only what has been researched.
    EffectDictionary GetEffectsFromWorkshop() const;
    EffectDictionary GetEffectsFromCard() const;
    UnitEffectDictionaries GetEffectsFromResearch() const;

private:
    void OnAllLoaded() override;

    SaveFile saveFile;
    bool isLoaded = false;
};

} // namespace Orbek::Data
