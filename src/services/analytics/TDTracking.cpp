/*
 * Turns gameplay moments into named analytics events with typed properties. Configure finds the
 * service and OnCreate starts it, so the event methods need both to have run. An event method
 * builds its property map, sometimes through a shared helper, and hands it to Track, which passes
 * it to the provider and then, while the remote log is accepting, sends the same properties there
 * as text. The profile travels separately: the setters for super and user properties go straight
 * to the provider and leave nothing in the remote log.
 */
#include "services/analytics/TDTracking.h"

#include "data/profile/UnitStatistics.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Properties.h"
#include "services/analytics/AnalyticsProvider.h"
#include "services/analytics/PlayerProperties.h"
#include "services/log/CloudLogOutputHandler.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

using std::to_string;

/// [-][d.]hh:mm:ss[.fffffff]
std::string DurationText(TimeSpan span) {
    // The sign is taken off before the split, because floor would round a negative span away from
    // zero: minus 90 seconds would count as minus one day plus a remainder. Split by magnitude, it
    // reads -00:01:30.
    const TimeSpan length = std::chrono::abs(span);
    const auto days = std::chrono::floor<std::chrono::days>(length);
    const std::chrono::hh_mm_ss rest(length - days);
    std::string text = span < TimeSpan::zero() ? "-" : "";
    // A zero day part is left out, so 26 hours reads 1.02:00:00 and 2 hours reads 02:00:00.
    if (days.count() != 0)
        text += fmt::format("{}.", days.count());
    text += fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    // Whole seconds get no fraction. Otherwise the count is padded to seven digits, so 5000 reads
    // .0005000; without the zeros it would look like a larger fraction.
    if (rest.subseconds().count() != 0)
        text += fmt::format(".{:07}", rest.subseconds().count());
    return text;
}

// Shared by the mainline, boss and dungeon starts, so that they report the same names and types.
// Episode and level are both int, so swapping them in a call would still compile.
PropertyMap RunStart(int episode, int level, bool isFirst, float coinMagnification) {
    return {{"current_Level_id", level},
            {"Episode_id", episode},
            {"is_first", isFirst},
            {"coin_magnification", coinMagnification}};
}

// The amounts stay text exactly as the caller formatted them; nothing here parses or checks them.
PropertyMap EventReward(const std::string& redBottleNum, const std::string& gemNum) {
    return {{"red_Bottle_Num", redBottleNum}, {"gem_Num", gemNum}};
}

// The id goes out as text, so 12 appears in JSON as "12". AdSuccessEvent extends this map, and the
// other advert events send it as it is.
PropertyMap Advert(const std::string& name, int id) {
    return {{"Ad_Name", name}, {"Ad_Id", to_string(id)}};
}

} // namespace

// The provider is looked up, not owned. The id and address are merely stored here and take effect
// when Init receives them.
void TDTracking::Configure(const Properties& properties) {
    provider = properties.FindComponent<AnalyticsProvider>("provider");
    AppId = Deployment::Text("AppId");
    ServerUrl = Deployment::Text("ServerUrl");
}

void TDTracking::OnCreate() {
    SoleComponent::OnCreate();
    // An instance other than the registered one stops here, so it does not start the service or
    // request the automatic events a second time.
    if (&Instance() != this)
        return;
    // This early because the launch reports its first event as the scene starts.
    using enum AnalyticsProvider::AutoTrack;
    // EnableAutoTrack has to come last. A provider may report from inside that call, as
    // LocalAnalytics does, and those events need the id and address that Init has just stored.
    provider->EnableLog(false);
    provider->Init(AppId, ServerUrl, AnalyticsProvider::Mode::Normal);
    provider->EnableAutoTrack(AppStart | AppEnd | AppCrash | AppInstall);
}

// Runs Init again with the same id and address and another mode. The automatic events are not
// requested again; with LocalAnalytics, that would report another app start.
void TDTracking::OpenDebugSetting() {
    provider->EnableLog(true);
    provider->Init(AppId, ServerUrl, AnalyticsProvider::Mode::Debug);
}

// The provider is served first and regardless of the remote log's state. The text form is built
// after the IsAccepting check, so a log that is not accepting costs no formatting. Super
// properties are not part of this map and so do not appear in the point log.
void TDTracking::Track(std::string_view event, const PropertyMap& properties) {
    provider->Track(event, properties);
    if (auto& remoteLog = CloudLogOutputHandler::Instance(); remoteLog.IsAccepting())
        remoteLog.PointLog(event, ToPointLogText(properties));
}

void TDTracking::SetPlayerDefaultSuperProperties() {
    provider->SetSuperProperties(PlaceholderSuperProperties());
}

// The profile is read at the moment of this call. Later changes to it reach the events after
// another call.
void TDTracking::SetPlayerSuperProperties() {
    provider->SetSuperProperties(PlayerSuperProperties());
}

// These describe the player and are not attached to events; LocalAnalytics, for one, writes them
// as a separate user_set record.
void TDTracking::SetPlayerUserProperties() {
    provider->SetUserProperties(PlayerUserProperties());
}

// The caller supplies the moment being reported, which can differ from the time at which a
// provider records the event.
void TDTracking::GameStart(DateTime time) {
    Track("Game_Start_Event", {{"game_start_time", time}});
}

void TDTracking::GameStartLoad(DateTime time) {
    Track("Game_Start_Load_Event", {{"game_start_Load_time", time}});
}

void TDTracking::GameFinishLoad(DateTime time) {
    Track("Game_Finish_Load_Event", {{"game_finish_Load_time", time}});
}

void TDTracking::PlayerRegistEvent(DateTime time) {
    Track("Player_Regist_Event", {{"regist_time", time}});
}

// The first login is derived from the day count: 1 gives true and 2 gives false. A count of 0 is
// also reported as a first login.
void TDTracking::playerLoginEvent(DateTime, int loginDays) {
    Track("Player_Login_Event", {{"login_days", loginDays}, {"first_login", loginDays < 2}});
}

void TDTracking::passLevelEvent(std::span<const Data::LevelOurUnitNumData> units, int currentLevel, int currentEpisode,
                                Text levelType) {
    // All units share one text property, with a bar after each, so two units read as A|B| and an
    // empty span gives an empty string.
    std::string unitData;
    for (const auto& unit : units)
        unitData += unit.ToString() + '|';
    Track("Pass_Level_Unit_Event", {{"our_unit_data", unitData},
                                    {"pass_level_id", currentLevel},
                                    {"pass_episode_id", currentEpisode},
                                    {"level_type", levelType}});
}

// Carries a single unit per event, in the text form the unit itself provides, without the closing
// bar that passLevelEvent adds.
void TDTracking::passLevelOurUnitPowerLevelEvent(const Data::LevelOurUnitPowerLevelData& unit) {
    Track("Pass_Level_Our_Unit_Power_Level_Event", {{"our_unit_Power_Level_data", unit.ToString()}});
}

void TDTracking::MainLineStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification) {
    Track("MainLine_Start_Event", RunStart(currentEpisode, currentLevel, isFirst, coinMagnification));
}

void TDTracking::BossStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification) {
    Track("Boss_Start_Event", RunStart(currentEpisode, currentLevel, isFirst, coinMagnification));
}

void TDTracking::DungeonStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification) {
    Track("Dungeon_Start_Event", RunStart(currentEpisode, currentLevel, isFirst, coinMagnification));
}

// The duration is derived from the two times, so an end before the start shows as a leading minus.
// The level count stays a number here, while the boss and dungeon counts go out as text.
void TDTracking::MainLineEndEvent(DateTime startTime, DateTime endTime, int startEpisode, int passLevelNum,
                                  bool isWin) {
    Track("MainLine_End_Event", {{"mainLine_start_time", startTime},
                                 {"mainLine_end_time", endTime},
                                 {"start_Episode", startEpisode},
                                 {"consumption_time", DurationText(endTime - startTime)},
                                 {"pass_Level_Num", passLevelNum},
                                 {"is_win", isWin}});
}

// Tier and boss count are converted to text. Passing the int directly would also compile, but
// would change the type the reports receive.
void TDTracking::BossEndEvent(DateTime startTime, DateTime endTime, int tier, int passBossNum, bool isWin) {
    Track("Boss_End_Event", {{"boss_start_time", startTime},
                             {"boss_end_time", endTime},
                             {"tier", to_string(tier)},
                             {"consumption_time", DurationText(endTime - startTime)},
                             {"pass_Boss_Num", to_string(passBossNum)},
                             {"is_win", isWin}});
}

// Keeps the same types as BossEndEvent under its own property names, which is why the two maps are
// written out separately.
void TDTracking::DungeonEndEvent(DateTime startTime, DateTime endTime, int tier, int passLevelNum, bool isWin) {
    Track("Dungeon_End_Event", {{"Dungeon_start_time", startTime},
                                {"Dungeon_end_time", endTime},
                                {"consumption_time", DurationText(endTime - startTime)},
                                {"tier", to_string(tier)},
                                {"pass_level_Num", to_string(passLevelNum)},
                                {"is_win", isWin}});
}

void TDTracking::MainLineEndRewardEvent(Text coinNum) {
    Track("MainLine_End_Reward_Event", {{"coin_Num", coinNum}});
}

void TDTracking::BossEndRewardEvent(Text redBottleNum, Text gemNum) {
    Track("Boss_End_Reward_Event", EventReward(redBottleNum, gemNum));
}

void TDTracking::DungeonEndRewardEvent(Text redBottleNum, Text gemNum) {
    Track("Dungeon_End_Reward_Event", EventReward(redBottleNum, gemNum));
}

void TDTracking::funtionUnlockEvent(Text functionName) {
    Track("Funtion_Unlock_Event", {{"unlock_funtion_name", functionName}});
}

void TDTracking::ChangeSettingEvent(Text settingName, Text value) {
    Track("Change_Setting_Event", {{"setting_name", settingName}, {"setting_value", value}});
}

void TDTracking::ShopItemRefreshEvent(Text itemName) {
    Track("Shop_Item_Refresh_Event", {{"item_name", itemName}});
}

// The change is sent as text because the property variant has no 64-bit integer: 3000000000 would
// not fit an int. A loss keeps its sign, as in "-50". The views are copied into strings, since the
// variant holds no string_view.
void TDTracking::playerResourceNumChangeEvent(std::string_view resourceName, std::int64_t change,
                                              std::string_view reason) {
    Track("Player_Resource_Num_Change_Event", {{"Resource_Name", std::string(resourceName)},
                                               {"Resource_Change_Num", to_string(change)},
                                               {"Resource_Change_Reason", std::string(reason)}});
}

void TDTracking::BeginnerGuidanceEvent(int guideStepId, Text guideStepName, Text) {
    Track("Beginner_Guidance_Event", {{"guide_Step_id", to_string(guideStepId)}, {"guide_Step_Name", guideStepName}});
}

void TDTracking::OpenLabelPageEvent(Text labelPageName) {
    Track("Open_Label_Page_Event", {{"label_page_name", labelPageName}});
}

// The attribute name is spelled with a capital N here and with a small one in
// ResearchUpgradeEvent. JSON names are case-sensitive, so merging the two into one helper would
// rename a reported property.
void TDTracking::WorkShopUpgradeEvent(Text attributeName, int level) {
    Track("Work_Shop_Upgrade_Event", {{"attribute_Name", attributeName}, {"attribute_level", to_string(level)}});
}

void TDTracking::ResearchUpgradeEvent(Text unitName, Text attributeName, int level) {
    Track("Research_Upgrade_Event",
          {{"unit_Name", unitName}, {"attribute_name", attributeName}, {"attribute_level", to_string(level)}});
}

// The results become a list of numbers in their original order with duplicates kept, so 3, 3, 7 is
// written [3,3,7]. An empty span gives []. The diamonds stay a number as well.
void TDTracking::CardSummonEvent(Text lotteryType, std::span<const int> lotteryResult, int diamondsConsumed) {
    Track("Card_Summon_Event", {{"lottery_type", lotteryType},
                                {"lottery_result", PropertyList(lotteryResult.begin(), lotteryResult.end())},
                                {"lottery_diamonds_consume", diamondsConsumed}});
}

void TDTracking::UnlockCardSlotEvent(int cardSlotNum) {
    Track("Unlock_Card_Slot_Event", {{"Card_Slot_Num", to_string(cardSlotNum)}});
}

void TDTracking::CardUpgradeEvent(Text cardName, int level) {
    Track("Card_Upgrade_Event", {{"Card_Name", cardName}, {"Card_Level", to_string(level)}});
}

// The advert events from here to AdNotReadyEvent carry the same properties and are told apart by
// the event name alone.
void TDTracking::AdClickEvent(Text adName, int adId) {
    Track("Ad_Click_Event", Advert(adName, adId));
}

void TDTracking::AdFailEvent(Text adName, int adId) {
    Track("Ad_Fail_Event", Advert(adName, adId));
}

void TDTracking::AdRewardEvent(Text adName, int adId) {
    Track("Ad_Reward_Event", Advert(adName, adId));
}

void TDTracking::AdSkipTicketEvent(Text adName, int adId) {
    Track("Ad_Skip_Ticket_Event", Advert(adName, adId));
}

void TDTracking::AdNotReadyEvent(Text adName, int adId) {
    Track("Ad_Not_Ready_Event", Advert(adName, adId));
}

// Starts from the common advert properties and appends its own, so name and id come first in the
// report. The money stays a double and is written as a JSON number, unlike the id.
void TDTracking::AdSuccessEvent(Text adName, int adId, double money, Text adUnitIdentifier, Text adFormat) {
    PropertyMap properties = Advert(adName, adId);
    properties.insert(properties.end(),
                      {{"Ad_Money", money}, {"Ad_Unit_Identifier", adUnitIdentifier}, {"Ad_Format", adFormat}});
    Track("Ad_Success_Event", properties);
}

} // namespace Orbek
