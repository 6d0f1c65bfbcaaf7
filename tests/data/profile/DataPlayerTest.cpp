/*
 * Drives a loaded player through its own calls and compares what they leave in the record, in the
 * events sent and in the error log. Some tests set fields of the record directly to reach a state
 * quickly, then go back to the player's calls to see how they react. The log is mostly compared as
 * a complete list, so an error too many fails a test just as a missing one does.
 */
#include "core/events/PlayerEvents.h"
#include "support/DataTest.h"
#include "support/EventRecorder.h"

namespace Orbek::Data {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DataPlayerTest : public DataTest {
protected:
    // Declared before the record, which refers into this player: members are initialised in the
    // order of their declaration.
    DataPlayer& player = LoadPlayer();
    UserData& record = player.userData;
};

// Gems may fall below zero while red bottles stop at it: 20 - 50 gives -30 gems but 0 bottles.
// Keys and advert tickets refuse to go below zero and log an error instead.
TEST_F(DataPlayerTest, EachCurrencyHasItsOwnFloorAndTellsScreensOnlyWhenAsked) {
    // The recorders have to exist before the amounts change. Each ends with one event, because the
    // first change of each currency passes false and stays silent. That event still starts from
    // 20, so the silent change did count.
    EventRecorder<PlayerDiamondChangeEventArgs> gems(GameEntry::Event());
    EventRecorder<PlayerRedBottleChangeEventArgs> bottles(GameEntry::Event());
    player.AddGem(20, "test", false);
    player.AddGem(-50, "test", true);
    player.AddRedBottle(20, "test", false);
    player.AddRedBottle(-50, "test", true);
    // A new player owns one key. The first call spends it, and the second finds 0, leaves it and
    // logs the refusal. The tickets below follow the same pattern with one ticket and two adverts.
    player.AddDungeonKey(-1, "test");
    player.AddDungeonKey(-1, "test");
    player.AddTicketSkipAd(1);
    player.ViewAd();
    player.ViewAd();
    Update();
    ASSERT_EQ(gems.events.size(), 1u);
    EXPECT_THAT(std::pair(gems.events[0].LastDiamond, gems.events[0].CurrentDiamond), Pair(20, -30));
    ASSERT_EQ(bottles.events.size(), 1u);
    EXPECT_THAT(std::pair(bottles.events[0].LastRedBottle, bottles.events[0].CurrentRedBottle), Pair(20, 0));
    EXPECT_EQ(record.dungeonKey, 0);
    EXPECT_EQ(player.GetSkipAdTicketCount(), 0);
    EXPECT_THAT(log.errors, ElementsAre("AddDungeonKey: 0 += -1 < 0", "没有广告卷了"));

    // Twice two thousand million is 4,000,000,000, more than a 32-bit int holds, so the sum must
    // be stopped at the limit rather than wrap round to a negative number.
    player.AddRedBottle(2'000'000'000, "test");
    player.AddRedBottle(2'000'000'000, "test");
    EXPECT_EQ(record.redBottleNum, MaxAmount);
}

TEST_F(DataPlayerTest, EveryNewDateIsALoginDayEvenAWholeMonthLater) {
    std::vector<int> loginDays;
    // The steps add up. From noon UTC they lead to noon, 23:00, midnight of the next day and
    // midnight 31 days later. The last falls on the same day of the month as the one before, so
    // comparing only that number would miss a login day.
    for (const int hours : {0, 11, 1, 31 * 24}) {
        Clock::Get().Advance(std::chrono::hours(hours));
        player.UpdateUserActualVisitTimeStamp();
        loginDays.push_back(record.loginDays);
    }
    EXPECT_THAT(loginDays, ElementsAre(1, 1, 2, 3));
    // A visit is stamped even on a day that has already counted, hence four stamps for three login
    // days.
    EXPECT_EQ(record.UserActualVisitTimeStamp.size(), 4u);
    EXPECT_EQ(record.UserActualVisitTimeStamp.front(), 1'773'144'000);
}

// A new player has one free and one locked slot. Power fills the first, so Health is refused and
// logged rather than put into the locked slot.
TEST_F(DataPlayerTest, CardsTakeTheFirstFreeSlot) {
    player.EquipCardSkill(EnumCard::Power);
    player.EquipCardSkill(EnumCard::Health);
    EXPECT_THAT(log.errors, ElementsAre("技能槽已满！！！ 不可装备技能"));
    EXPECT_FALSE(player.CheckCardSkillEquipped(EnumCard::Health));

    record.cardSkillSlots[1].skillSlotState = SkillSlotState::Free;
    player.EquipCardSkill(EnumCard::Health);
    // Emptying slot 0 does not move the other card up: Health stays in slot 1.
    player.RemoveCardSkill(EnumCard::Power);
    EXPECT_EQ(player.GetSkillDataInSlot(0), nullptr);
    EXPECT_EQ(player.GetSkillDataInSlot(1)->Id, static_cast<int>(EnumCard::Health));
    EXPECT_EQ(player.EquippedCardSkillNum(), 1);
}

// The first unlock returns true and stores level 1 with one copy; later ones return false and only
// add copies.
TEST_F(DataPlayerTest, CopiesOfACardLightTheRedDotUntilItsHighestLevel) {
    EXPECT_TRUE(player.UnlockCardSkill(1));
    EXPECT_EQ(record.CollectedCardSkills.At(1), (CollectedCard{false, 1, 1}));
    // Reads the flag, expected to be unset, and sets it in the same step. It must still be set
    // after the loop, which shows that further copies do not make the card unseen again.
    EXPECT_FALSE(std::exchange(record.hasLookedCardDetail[1], true));
    // Adds copies until their number reaches what the table asks for level 2. The dot must stay
    // dark on every round before that.
    while (record.CollectedCardSkills.At(1).Item3 < Get<DataCard>().GetCardLevelData(2)->CardNum) {
        EXPECT_FALSE(player.CheckRedPoint(RedPointTypeEnum::MainFormCardSkill));
        ASSERT_FALSE(player.UnlockCardSkill(1));
    }
    EXPECT_TRUE(record.hasLookedCardDetail.At(1));
    EXPECT_TRUE(player.CheckRedPoint(RedPointTypeEnum::MainFormCardSkill));
    // At the highest level even 999 copies leave nothing to upgrade to, so the dot goes out.
    record.CollectedCardSkills[1] = {false, Get<DataCard>().GetCardData(1)->MaxLevel(), 999};
    EXPECT_FALSE(player.CheckRedPoint(RedPointTypeEnum::MainFormCardSkill));

    EXPECT_FALSE(player.UnlockCardSkill(99));
    EXPECT_THAT(log.errors, ElementsAre("错误的卡片数据 99"));
}

TEST_F(DataPlayerTest, TabsOpenByBattlesPlayedAndByEpisode) {
    // The checks run before the battle is added, so the loop variable equals the battles played:
    // 0, 1 and 2. Upgrades open at 1 and cards at 3, while the dungeon waits for episode 2 however
    // many battles there were.
    for (int battles = 0; battles < 3; ++battles) {
        EXPECT_EQ(player.CheckFunctionUnlocked(EnumFunction::Upgrade_Unlock), battles >= 1);
        EXPECT_FALSE(player.CheckFunctionUnlocked(EnumFunction::Card_Unlock));
        player.AddBattleNum();
    }
    EXPECT_TRUE(player.CheckFunctionUnlocked(EnumFunction::Card_Unlock));
    EXPECT_FALSE(player.CheckFunctionUnlocked(EnumFunction::Dungeon_Unlock));
    record.currentHighestEpisode = 2;
    EXPECT_TRUE(player.CheckFunctionUnlocked(EnumFunction::Dungeon_Unlock));
}

TEST_F(DataPlayerTest, ProgressBecomesEffects) {
    using enum EnumEffectType;
    const WorkshopData& health = *Get<DataWorkshop>().GetWorkshopData(static_cast<int>(EnumWorkshop::Health));
    player.UpgradeWorkshop(health.Id);
    const EffectDictionary workshop = player.GetEffectsFromWorkshop();
    // Attributes that were never upgraded are present too. RotateSpeed is absent because no
    // workshop attribute feeds it. A single upgrade gives the base plus one growth step, so
    // workshop levels count from 0.
    EXPECT_EQ(workshop.size(), 26u);
    EXPECT_FALSE(workshop.Contains(RotateSpeed));
    EXPECT_EQ(workshop.At(MaxHealth),
              (Effect{health.ValueBase + health.ValueGrowthRate, EnumEffectCalculateType::Multi}));

    const CardData& meat = *Get<DataCard>().GetCardData(EnumCard::Meat);
    // Card levels count from 1, so level 2 gives the base plus one growth step. The effects of
    // cards that are not equipped stay in the result with a default value, as Attack shows.
    record.CollectedCardSkills[meat.Id].Item2 = 2;
    player.EquipCardSkill(EnumCard::Meat);
    const EffectDictionary cards = player.GetEffectsFromCard();
    EXPECT_EQ(cards.size(), 20u);
    EXPECT_EQ(cards.At(AllMeat), (Effect{meat.Base + meat.GrowthRate, meat.CalcuType}));
    EXPECT_EQ(cards.At(Attack), Effect{});

    const ResearchData& poison = *Get<DataLevel>().GetResearchData(403);
    // Unlocking alone gives the base value, and only units with an active entry appear in the
    // result. Level 3 then adds two growth steps, since research levels count from 1 as well.
    record.unitUpgradeDic[4][403] = true;
    EXPECT_THAT(player.GetEffectsFromResearch(),
                ElementsAre(Pair(4, EffectDictionary{{ResearchPoisonCD, {poison.Base, poison.CalcuType}}})));
    record.unitLevelDic[403] = 3;
    EXPECT_EQ(player.GetEffectsFromResearch().At(4).At(ResearchPoisonCD).value, poison.Base + poison.GrowthRate * 2);
}

} // namespace
} // namespace Orbek::Data
