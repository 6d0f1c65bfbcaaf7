#pragma once

#include "services/SoleComponent.h"
#include "services/analytics/PropertyMap.h"

#include <cstdint>
#include <span>
#include <string>

namespace Orbek {

class AnalyticsProvider;

namespace Data {
struct LevelOurUnitNumData;
struct LevelOurUnitPowerLevelData;
} // namespace Data

/// The catalogue of gameplay events. Each goes to the analytics service and, as a point log, to the remote log.
/// The names and types of the properties are what the reports are built on, odd spellings included.
class TDTracking : public SoleComponent<TDTracking> {
public:
    using Text = const std::string&;

    /// Switches the service to its debug mode, with its own logging on.
    void OpenDebugSetting();

    /// Stand-ins for the events sent before the profile is loaded.
    void SetPlayerDefaultSuperProperties();
    void SetPlayerSuperProperties();
    void SetPlayerUserProperties();

    void GameStart(DateTime time);
    void GameStartLoad(DateTime time);
    void GameFinishLoad(DateTime time);
    void PlayerRegistEvent(DateTime time);
    void playerLoginEvent(DateTime time, int loginDays);

    void passLevelEvent(std::span<const Data::LevelOurUnitNumData> units, int currentLevel, int currentEpisode,
                        Text levelType);
    void passLevelOurUnitPowerLevelEvent(const Data::LevelOurUnitPowerLevelData& unit);
    void MainLineStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification);
    void BossStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification);
    void DungeonStartEvent(int currentEpisode, int currentLevel, bool isFirst, float coinMagnification);
    void MainLineEndEvent(DateTime startTime, DateTime endTime, int startEpisode, int passLevelNum, bool isWin);
    void BossEndEvent(DateTime startTime, DateTime endTime, int tier, int passBossNum, bool isWin);
    void DungeonEndEvent(DateTime startTime, DateTime endTime, int tier, int passLevelNum, bool isWin);
    void MainLineEndRewardEvent(Text coinNum);
    void BossEndRewardEvent(Text redBottleNum, Text gemNum);
    void DungeonEndRewardEvent(Text redBottleNum, Text gemNum);

    void funtionUnlockEvent(Text functionName);
    void ChangeSettingEvent(Text settingName, Text value);
    void ShopItemRefreshEvent(Text itemName);
    void playerResourceNumChangeEvent(std::string_view resourceName, std::int64_t change, std::string_view reason);
    void BeginnerGuidanceEvent(int guideStepId, Text guideStepName, Text guideStepDescription);
    void OpenLabelPageEvent(Text labelPageName);
    void WorkShopUpgradeEvent(Text attributeName, int level);
    void ResearchUpgradeEvent(Text unitName, Text attributeName, int level);
    void CardSummonEvent(Text lotteryType, std::span<const int> lotteryResult, int diamondsConsumed);
    void UnlockCardSlotEvent(int cardSlotNum);
    void CardUpgradeEvent(Text cardName, int level);

    void AdClickEvent(Text adName, int adId);
    void AdFailEvent(Text adName, int adId);
    void AdRewardEvent(Text adName, int adId);
    void AdSkipTicketEvent(Text adName, int adId);
    void AdNotReadyEvent(Text adName, int adId);
    void AdSuccessEvent(Text adName, int adId, double money, Text adUnitIdentifier, Text adFormat);

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    void Track(std::string_view event, const PropertyMap& properties);

    AnalyticsProvider* provider = nullptr;
    std::string AppId;
    std::string ServerUrl;
};

} // namespace Orbek
