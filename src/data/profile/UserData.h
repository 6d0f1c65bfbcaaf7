#pragma once

#include "core/events/GameEnums.h"
#include "core/util/BIorF.h"
#include "core/util/TimeUtility.h"
#include "data/Enums.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Random.h"

#include <string>
#include <vector>

namespace Orbek::Data {

/// The levels in one run of each kind.
inline constexpr int LevelsPerEpisode = 30;
inline constexpr int LevelsPerDungeonTier = 10;
inline constexpr int LevelsPerBossTier = 7;

/// What one watched advert gives of speed-up, and so the most that a record can have left.
inline constexpr int SpeedUpSeconds = 300;

/// The most of any amount that a record holds, and the least of one that may go below zero. Adding stops there, and a
/// save is read within them, so that what was saved is what loads. It leaves room below the largest int for the
/// counters that are only ever raised by one.
inline constexpr int MaxAmount = 2'000'000'000;
/// Coins are a big number: a record holds at most this many digits of them, either way of zero. Adding stops there
/// too.
inline constexpr std::size_t MaxAmountDigits = 1000;

/// The starts that a record remembers: the last thousand, far more than anything that reads them needs.
inline constexpr std::size_t MaxVisitStamps = 1000;

/// A player's id is 36 characters. One far longer is not an id, and would let a save grow without end.
inline constexpr std::size_t MaxUserIdBytes = 256;

/// No card slot is sold beyond these.
inline constexpr std::size_t MaxCardSlots = 17;

struct CardSkillSlot {
    SkillSlotState skillSlotState = SkillSlotState::Lock;
    /// None unless the slot is Equipped.
    EnumCard equippedSkill = EnumCard::None;

    bool operator==(const CardSkillSlot&) const = default;
};

/// A card of the collection. The names are those of the save.
struct CollectedCard {
    bool Item1 = true; ///< Locked: no copy has been drawn yet.
    int Item2 = 1;     ///< The level.
    int Item3 = 0;     ///< Copies held for upgrades.

    bool operator==(const CollectedCard&) const = default;
};

/// What is left today of a shop offer, and when each way of claiming it was last used.
struct ViewAdFree {
    int ViewAdCount = 0;
    DateTime ViewAdTime = MinDateTime;
    int FreeCount = 0;
    DateTime FreeTime = MinDateTime;

    bool operator==(const ViewAdFree&) const = default;
};

/// Everything that is saved of a player; the defaults are a new player's. A field that a save lacks keeps its default.
/// Currencies change only through `DataPlayer`.
struct UserFields {
    using FunctionFlags = OrderedMap<EnumFunction, bool>;

    static FunctionFlags NoFunctions();
    static OrderedMap<GuideStep, bool> NoGuideSteps();

    std::string userId = Random::Uuid();
    int level = 1;
    int gem = 0;
    int adGem = 2;
    int ticketSkipAd = 0;
    /// The Unix time of each of the last `MaxVisitStamps` starts, the latest last.
    std::vector<std::int64_t> UserActualVisitTimeStamp;
    std::int64_t LastActiveTime = 0;
    OrderedMap<EnumShop, ViewAdFree> shopCountAndTime{{EnumShop::Gems20, {.ViewAdCount = 2, .FreeCount = 1}},
                                                      {EnumShop::AdTicket1, {.FreeCount = 1}}};

    /// When today's event was chosen, and which of the two it is.
    DateTime dungeonBossEventTime = MinDateTime;
    int dungeonOrBoss = 0;

    int battleCountNum = 0;
    int currentHighestEpisode = 1;
    /// The level of the running or the last main-line battle.
    int currentEpisodeLevel = 1;
    /// The best level of the highest episode.
    int currentEpisodeHighestLevel = 1;

    int dungeonKey = 1;
    /// Free entries; nothing refills them.
    int dungeonFreeTime = 1;
    int bossFreeTime = 1;
    /// Adverts watched for keys today.
    int watchAdAwardKeyCount = 0;
    int watchAdAwardKeyNum = 2;

    BIorF coinNum;
    int redBottleNum = 0;
    /// The gem prices of one draw and of ten.
    int oneBtnGemNum = 20;
    int tenBtnGemNum = 180;

    /// The music switch.
    bool isOpenAmbinence = true;
    bool isOpenSoundEffect = true;
    int languageId = 1;

    /// Group id -> unlocked.
    OrderedMap<int, bool> workshopGroups;
    OrderedMap<int, int> workshopAttributeLevel;
    /// Card id -> looked at since its first copy; false shows the "new" badge.
    OrderedMap<int, bool> hasLookedCardDetail;
    std::vector<CardSkillSlot> cardSkillSlots{{SkillSlotState::Free}, {SkillSlotState::Lock}};

    bool hasBuyedSpeedUpForever = true;
    /// Doubles the coins won.
    bool hasBuyedStarterPacks = true;
    /// Triples the coins won.
    bool hasBuyedEpicPacks = true;
    /// Seconds of advert speed-up left.
    float lastSpeedUpTime = 0;

    /// Tutorial step -> done.
    OrderedMap<GuideStep, bool> GuideInfo = NoGuideSteps();
    /// Function -> announced as unlocked.
    FunctionFlags unlockFunctionInfo = NoFunctions();
    /// Function -> its reward has been claimed.
    FunctionFlags unlockRewardInfo = NoFunctions();

    /// The running boss event has reached its boss.
    bool isBossLevel = false;
    OrderedMap<int, CollectedCard> CollectedCardSkills;
    /// Unit id -> research id -> researched.
    OrderedMap<int, OrderedMap<int, bool>> unitUpgradeDic;
    /// Research id -> level; an entry without one counts as level 1.
    OrderedMap<int, int> unitLevelDic;

    int currentDungeonEventLevel = 1;
    int currentDungeonEventTier = 1;
    int currentDungeonEventHighestLevel = 1;
    int currentBossEventLevel = 1;
    int currentBossEventTier = 1;
    int currentBossEventHighestLevel = 1;
    int currentBossEventMainLineLevel = 1;
    int specialLevelAdNumPerDay = 1;

    int loginDays = 0;
    /// The last day counted in `loginDays`.
    DateTime Date = MinDateTime;
    DateTime lastLoginTime = Clock::Now();
    DateTime lastPaymentTime = MinDateTime;
    float totalPurchaseMoney = 0;
    int totalPlayNum = 0;
    DateTime lastMainLineBattleTime = MinDateTime;
    int MainLineEnterCount = 0;
    int DungeonEnterCount = 0;
    int BossEnterCount = 0;
};

/// Forgets the oldest starts beyond `MaxVisitStamps`.
void KeepLastVisitStamps(std::vector<std::int64_t>& stamps);

/// The record that the profile owns. Its fields are a plain struct of their own so that the save can count them.
struct UserData : UserFields {
    explicit UserData(int startLevel) { level = startLevel; }
    UserData() : UserData(1) {}
};

} // namespace Orbek::Data
