/*
 * Pins down what the two analytics journals receive: the names of events, the order of their
 * properties and the type of each value, down to the JSON text. The tests call TDTracking and
 * Tracking directly or act through the player, then read the journal files back with Last or
 * FirstEvent. A line of the first journal carries the event, its properties and a super block
 * describing the player. Json is the ordered variant, because the default one sorts its keys and
 * would hide a change of order.
 */
#include "engine/platform/Preferences.h"
#include "services/analytics/TDTracking.h"
#include "services/analytics/Tracking.h"
#include "services/backends/LocalActions.h"
#include "services/backends/LocalAnalytics.h"
#include "support/GameTest.h"
#include "support/Journal.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

struct AnalyticsTest : GameTest {
    /// "name {properties}" of the journal's last lines.
    std::string Last(const char* journal, std::size_t count) const {
        // The lines need a name of their own, since the span below only points into them. There
        // must be at least count lines, as last() requires.
        const auto lines = ReadJournal(folder / journal);
        // The leading newline matches the one that follows the opening of the raw strings in the
        // tests, so their expected lines can start at the margin.
        std::string text = "\n";
        for (const Json& line : std::span(lines).last(count))
            text += line["event"].get<std::string>() + ' ' + line["properties"].dump() + '\n';
        return text;
    }
    Json FirstEvent(std::string_view name) const {
        // The earliest match wins, which is how the tests get at events sent during start-up. With
        // no match the result is a null value.
        for (const Json& line : ReadJournal(folder / LocalAnalytics::JournalFile))
            if (line["event"] == name)
                return line;
        return {};
    }
};

TEST_F(AnalyticsTest, EveryEventHasItsNamesOrderAndTypes) {
    Start();
    const DateTime t = *ParseDateTime("2026-01-02T03:04:05");
    using namespace std::chrono_literals;
    // The 32 calls stand in the order of the expected text, and Last is asked for the same number.
    // A new event therefore needs a call, an expected line and a higher count.
    TDTracking& a = TDTracking::Instance();
    a.GameStart(t);
    a.GameStartLoad(t);
    a.GameFinishLoad(t);
    a.PlayerRegistEvent(t);
    // The 2 becomes login_days, and first_login is false because this is not day 1. The time
    // passed in does not appear in the event.
    a.playerLoginEvent(t, 2);
    a.passLevelEvent({}, 7, 2, "MainLine");
    a.funtionUnlockEvent("Card_Unlock");
    a.ChangeSettingEvent("SoundEffectSwitich", "True");
    a.ShopItemRefreshEvent("FreeGems20");
    // The episode comes before the level in the call but after it in the event. The float must
    // come out as 1.8, without the extra digits that plain widening to double would show.
    a.MainLineStartEvent(2, 1, true, 1.8f);
    a.BossStartEvent(3, 1, false, 0);
    a.DungeonStartEvent(4, 1, false, 0);
    // 61 seconds become 00:01:01. The main line reports its episode and level as numbers, whereas
    // the boss and dungeon events below report theirs as strings.
    a.MainLineEndEvent(t, t + 61s, 2, 7, true);
    a.MainLineEndRewardEvent("+5");
    // A span of 25 hours and half a second is written as 1.01:00:00.5000000: days, a dot, the time
    // and seven decimals. The decimals are left out when the fraction is zero, as in the other
    // spans.
    a.BossEndEvent(t, t + 25h + 500ms, 3, 2, false);
    a.BossEndRewardEvent("x1", "x2");
    // The end lies one second before the start, and the span must come out as -00:00:01 rather
    // than be cut to zero.
    a.DungeonEndEvent(t, t - 1s, 4, 5, false);
    a.DungeonEndRewardEvent("+1", "+2");
    // This amount does not fit in 32 bits, so it shows that the change is carried in a wider type
    // and reaches the string whole.
    a.playerResourceNumChangeEvent("Coin", -5'000'000'000, "GM");
    a.BeginnerGuidanceEvent(1, "Battle", "not sent");
    a.OpenLabelPageEvent("ShopToggle");
    a.WorkShopUpgradeEvent("Power", 3);
    a.ResearchUpgradeEvent("战士", "Splash", 2);
    // The result stays an array of numbers and the cost a number, although the two card events
    // after it write their numbers as strings.
    a.CardSummonEvent("draw one times", std::array{4, 9}, 20);
    a.UnlockCardSlotEvent(2);
    a.CardUpgradeEvent("Inferno", 2);
    a.AdClickEvent("ad", 14);
    a.AdFailEvent("ad", 14);
    a.AdRewardEvent("ad", 14);
    a.AdSkipTicketEvent("ad", 14);
    a.AdNotReadyEvent("ad", 14);
    a.AdSuccessEvent("ad", 14, 0.5, "unit", "REWARDED");

    EXPECT_EQ(Last(LocalAnalytics::JournalFile, 32), R"(
Game_Start_Event {"game_start_time":"2026-01-02T03:04:05"}
Game_Start_Load_Event {"game_start_Load_time":"2026-01-02T03:04:05"}
Game_Finish_Load_Event {"game_finish_Load_time":"2026-01-02T03:04:05"}
Player_Regist_Event {"regist_time":"2026-01-02T03:04:05"}
Player_Login_Event {"login_days":2,"first_login":false}
Pass_Level_Unit_Event {"our_unit_data":"","pass_level_id":7,"pass_episode_id":2,"level_type":"MainLine"}
Funtion_Unlock_Event {"unlock_funtion_name":"Card_Unlock"}
Change_Setting_Event {"setting_name":"SoundEffectSwitich","setting_value":"True"}
Shop_Item_Refresh_Event {"item_name":"FreeGems20"}
MainLine_Start_Event {"current_Level_id":1,"Episode_id":2,"is_first":true,"coin_magnification":1.8}
Boss_Start_Event {"current_Level_id":1,"Episode_id":3,"is_first":false,"coin_magnification":0.0}
Dungeon_Start_Event {"current_Level_id":1,"Episode_id":4,"is_first":false,"coin_magnification":0.0}
MainLine_End_Event {"mainLine_start_time":"2026-01-02T03:04:05","mainLine_end_time":"2026-01-02T03:05:06","start_Episode":2,"consumption_time":"00:01:01","pass_Level_Num":7,"is_win":true}
MainLine_End_Reward_Event {"coin_Num":"+5"}
Boss_End_Event {"boss_start_time":"2026-01-02T03:04:05","boss_end_time":"2026-01-03T04:04:05.5000000","tier":"3","consumption_time":"1.01:00:00.5000000","pass_Boss_Num":"2","is_win":false}
Boss_End_Reward_Event {"red_Bottle_Num":"x1","gem_Num":"x2"}
Dungeon_End_Event {"Dungeon_start_time":"2026-01-02T03:04:05","Dungeon_end_time":"2026-01-02T03:04:04","consumption_time":"-00:00:01","tier":"4","pass_level_Num":"5","is_win":false}
Dungeon_End_Reward_Event {"red_Bottle_Num":"+1","gem_Num":"+2"}
Player_Resource_Num_Change_Event {"Resource_Name":"Coin","Resource_Change_Num":"-5000000000","Resource_Change_Reason":"GM"}
Beginner_Guidance_Event {"guide_Step_id":"1","guide_Step_Name":"Battle"}
Open_Label_Page_Event {"label_page_name":"ShopToggle"}
Work_Shop_Upgrade_Event {"attribute_Name":"Power","attribute_level":"3"}
Research_Upgrade_Event {"unit_Name":"战士","attribute_name":"Splash","attribute_level":"2"}
Card_Summon_Event {"lottery_type":"draw one times","lottery_result":[4,9],"lottery_diamonds_consume":20}
Unlock_Card_Slot_Event {"Card_Slot_Num":"2"}
Card_Upgrade_Event {"Card_Name":"Inferno","Card_Level":"2"}
Ad_Click_Event {"Ad_Name":"ad","Ad_Id":"14"}
Ad_Fail_Event {"Ad_Name":"ad","Ad_Id":"14"}
Ad_Reward_Event {"Ad_Name":"ad","Ad_Id":"14"}
Ad_Skip_Ticket_Event {"Ad_Name":"ad","Ad_Id":"14"}
Ad_Not_Ready_Event {"Ad_Name":"ad","Ad_Id":"14"}
Ad_Success_Event {"Ad_Name":"ad","Ad_Id":"14","Ad_Money":0.5,"Ad_Unit_Identifier":"unit","Ad_Format":"REWARDED"}
)");

    const std::array<Data::LevelOurUnitNumData, 2> units{{{1, "Warrior", 2, 3, 5}, {2, "Archer", 0, 1, 1}}};
    // Two units show how entries are joined: each ends in its own bar, the last one included. The
    // empty list passed earlier gave an empty string.
    a.passLevelEvent(units, 1, 1, "Boss");
    EXPECT_EQ(ReadJournal(folder / LocalAnalytics::JournalFile).back()["properties"]["our_unit_data"],
              "unit_name:Warrior my_unit_residue_num:2 my_unit_deaths_num:3 my_unit_total_num:5 |"
              "unit_name:Archer my_unit_residue_num:0 my_unit_deaths_num:1 my_unit_total_num:1 |");
    // The last four values differ from each other, so two fields swapped in the text would be
    // noticed. The leading 1 is not reported.
    const Data::LevelOurUnitPowerLevelData power{1, "Warrior", 1, 2, 3, 4};
    a.passLevelOurUnitPowerLevelEvent(power);
    EXPECT_EQ(
        FirstEvent("Pass_Level_Our_Unit_Power_Level_Event")["properties"],
        Json({{"our_unit_Power_Level_data",
               "unit_name:Warrior unit_sum_levelup:1 unit_attack_levelup:2 unit_hp_levelup:3 unit_speed_levelup:4 "}}));
}

TEST_F(AnalyticsTest, TheStartUpReportsPlaceholdersAndThenTheProfile) {
    Start({.profile = R"({"userId": "someone", "gem": 7, "currentBossEventTier": 3})"});
    // The game start is reported before the profile's values are in place, the login after, so
    // these two lines hold the placeholders and the real values.
    const Json before = FirstEvent("Game_Start_Event")["super"];
    const Json after = FirstEvent("Player_Login_Event")["super"];

    std::vector<std::string> names;
    // Both objects are walked in step, so each placeholder must have the same key, position and
    // JSON type as the real value. This needs at least as many placeholders as there are values.
    for (auto placeholder = before.begin(); const auto& [name, value] : after.items()) {
        names.push_back(name);
        EXPECT_EQ(placeholder.key(), name);
        EXPECT_EQ((placeholder++)->type(), value.type()) << name;
    }
    EXPECT_THAT(names, ElementsAre("user_id", "current_highest_episode", "current_episode_highest_level", "start_time",
                                   "MainLine_last_start_time", "boss_progress", "dungeon_progress", "gold_sum",
                                   "diamond_sum", "admission_fee_sum", "ad_fee_sum", "Work_Shop_at_unlock",
                                   "Work_Shop_hp_unlock", "Work_Shop_food_unlock", "unit_list", "tmp_items_detail",
                                   "Unlock_Card_Slot_info", "Card_warehouse"));
    EXPECT_EQ(before["user_id"], " ");
    EXPECT_EQ(after["user_id"], "someone");
    EXPECT_EQ(after["diamond_sum"], "7");
    // The profile sets only the tier, so the level is the default of 1.
    EXPECT_EQ(after["boss_progress"], "Tier:3, Level:1");
    EXPECT_EQ(FirstEvent("Player_Login_Event")["properties"].dump(), R"({"login_days":1,"first_login":true})");
    EXPECT_EQ(FirstEvent("user_set")["properties"].dump(),
              R"({"last_payment_time":"0001-01-01T00:00:00","total_purchase_money":0.0,"total_play_num":1})");

    Player().EquipCardSkill(EnumCard::Inferno);
    // The super properties are set again after the card is equipped. An event must then follow,
    // even an empty one, because the test can see them only on a journal line.
    TDTracking::Instance().SetPlayerSuperProperties();
    TDTracking::Instance().OpenLabelPageEvent("");
    const Json later = ReadJournal(folder / LocalAnalytics::JournalFile).back()["super"];
    // The entries taken with [0] come from lists of objects, where the first object shows the key
    // order. The others are single objects.
    const std::pair<Json, std::vector<std::string>> summaries[] = {
        {later["Work_Shop_at_unlock"], {"title_list", "isUnlock_list"}},
        {later["unit_list"][0], {"unit_Name", "attribute_name", "attribute_level"}},
        {later["tmp_items_detail"], {"attribute_name_list", "attribute_level_list", "attribute_type_list"}},
        {later["Unlock_Card_Slot_info"][0], {"Unlock_Card_Slot_number", "Card_level", "Card_Name"}},
        {later["Card_warehouse"], {"Card_Name_List", "Card_level_List"}},
    };
    for (const auto& [summary, expected] : summaries) {
        names.clear();
        for (const auto& field : summary.items())
            names.push_back(field.key());
        EXPECT_EQ(names, expected);
    }
    EXPECT_EQ(later["unit_list"].size(), 25u);
    EXPECT_EQ(later["tmp_items_detail"]["attribute_level_list"].size(), 26u);
    EXPECT_EQ(later["Unlock_Card_Slot_info"][0]["Unlock_Card_Slot_number"], 0);

    Restart();
    // The journal goes on across the restart: the install is reported once, while each launch adds
    // its own app_start.
    EXPECT_THAT(JournalEvents(folder / LocalAnalytics::JournalFile, "app_"),
                ElementsAre("app_install", "app_start", "app_end", "app_start"));
}

TEST_F(AnalyticsTest, ACurrencyChangeIsReportedAsAskedForWhetherOrNotScreensAreTold) {
    Start({.profile = R"({"gem": 20, "redBottleNum": 20, "dungeonKey": 0})"});
    // The balance may go below zero here, 20 - 50 = -30, whereas the red bottles on the next line
    // stop at 0. Both report the -50 that was asked for, not the change that took place.
    Player().AddGem(-50, "UnlockCardSkillSlot", false);
    Player().AddRedBottle(-50, "Upgrade", true);
    // With no key left, the change is refused with a logged error and the journal gets no line for
    // it.
    Player().AddDungeonKey(-1, "EnterBossConsume", true);
    Player().AddTicketSkipAd(1, true);
    Player().AddCoin(BIorF(-7), "UnlockAttribute", false);
    EXPECT_EQ(Profile().gem, -30);
    EXPECT_EQ(Profile().redBottleNum, 0);
    // The exchange takes the errors out and leaves the list empty, so this expected one does not
    // stay behind in the log.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("AddDungeonKey: 0 += -1 < 0"));
    // The gem, red bottle and coin lines follow each other directly, so neither the key nor the
    // ticket in between was reported.
    EXPECT_EQ(Last(LocalAnalytics::JournalFile, 3), R"(
Player_Resource_Num_Change_Event {"Resource_Name":"Gem","Resource_Change_Num":"-50","Resource_Change_Reason":"UnlockCardSkillSlot"}
Player_Resource_Num_Change_Event {"Resource_Name":"RedBottle","Resource_Change_Num":"-50","Resource_Change_Reason":"Upgrade"}
Player_Resource_Num_Change_Event {"Resource_Name":"Coin","Resource_Change_Num":"-7","Resource_Change_Reason":"UnlockAttribute"}
)");
}

TEST_F(AnalyticsTest, TheSecondServiceHearsOfActionsAndOfTheFirstTenBattles) {
    Start({.profile = R"({"battleCountNum": 9})"});
    EXPECT_EQ(Preferences::Get().GetInt("first_session"), 1);
    Tracking::Instance().GameEvent("EnterGame");
    Tracking::Instance().UIEvent("Open_ShopForm");
    Tracking::Instance().Grade("Send", "5");
    // The first call raises the count from 9 to 10 and is reported as Fight_10. The second makes
    // it 11, past the limit, so Fight_10 must still be the last line.
    Player().AddBattleNum();
    Player().AddBattleNum();
    EXPECT_EQ(Last(LocalActions::JournalFile, 4), R"(
game_event {"action_name":"EnterGame","action_type":"game_event"}
open_ui_form {"action_name":"Open_ShopForm","action_type":"open_ui_form"}
grade {"action_name":"Send","action_type":"grade","value":"5"}
fight {"action_name":"Fight_10","action_type":"fight","value":"10"}
)");
}

// The journal is checked as it is written, never through a link in its place, nor by waiting for a pipe's reader.
TEST_F(AnalyticsTest, TheSecondServiceChecksItsJournalWithoutFollowingALink) {
    const std::filesystem::path journal = folder / LocalActions::JournalFile;
    // The link is in place before the game starts, and its target does not exist. Writing through
    // it would create that target, which the check below would notice.
    std::filesystem::create_symlink(folder / "elsewhere", journal);
    Start();
    Tracking::Instance().GameEvent("EnterGame");
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
    EXPECT_FALSE(std::filesystem::is_symlink(journal));
    EXPECT_EQ(Last(LocalActions::JournalFile, 1), R"(
game_event {"action_name":"EnterGame","action_type":"game_event"}
)");
}

} // namespace
} // namespace Orbek
