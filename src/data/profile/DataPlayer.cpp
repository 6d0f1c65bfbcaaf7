/*
 * Holds the player's record in memory, loads and saves it, and changes its currencies. A load
 * reads the save, reconciles it with the tables and only then lets SaveData write. The currency
 * methods store the new amount before they fire their event, so a listener that reads the profile
 * finds the new balance. None of them writes the file itself; a change reaches the disk with the
 * next SaveData.
 */
#include "data/profile/DataPlayer.h"

#include "core/events/PlayerEvents.h"
#include "core/startup/GameEntry.h"
#include "data/UnitKinds.h"
#include "data/profile/Reconcile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "framework/events/EventPool.h"
#include "services/analytics/TDTracking.h"
#include "services/analytics/Tracking.h"

#include <algorithm>
#include <cmath>

namespace Orbek::Data {
namespace {

/// Stops where a save is read, so that what was added is what loads.
int SaturatingSum(int a, int b) {
    // Adds in 64 bits, because two large ints could overflow before the clamp takes effect.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, -MaxAmount, MaxAmount));
}

/// Stops where a save is read, as `SaturatingSum` does. Only a sum beyond the float range can have too many digits.
BIorF SaturatingCoins(const BIorF& sum) {
    if (std::isfinite(sum.f))
        return sum;
    // The largest number with that many digits: for 3 digits it would be 1000 - 1 = 999.
    static const BigInt most = BigInt::Pow(10, MaxAmountDigits) - 1;
    const BigInt whole = sum.bi();
    if (whole > most)
        return BIorF(most);
    if (whole < -most)
        return BIorF(-most);
    return sum;
}

void ReportChange(std::string_view resource, std::int64_t amount, std::string_view reason) {
    TDTracking::Instance().playerResourceNumChangeEvent(resource, amount, reason);
}

} // namespace

DataPlayer::DataPlayer() : saveFile(DataDirectory::File("player.es3")) {}

void DataPlayer::OnAllLoaded() {
    LoadData();
    LastBattleType = LevelType::MainLine;
    isGem = false;
}

void DataPlayer::LoadData() {
    // The countdown starts over even if the load then throws.
    saveDownTime = AutoSaveSeconds;
    if (auto saved = saveFile.Load())
        userData = std::move(*saved);
    // Runs for a new record too, which gets its card entries and slots here. When Load throws,
    // neither this nor the next line is reached, so after a failed first load SaveData still
    // writes nothing.
    Reconcile(userData);
    isLoaded = true;
}

void DataPlayer::SaveData() {
    saveDownTime = AutoSaveSeconds;
    if (isLoaded)
        saveFile.Save(userData);
}

void DataPlayer::UpdateUserActualVisitTimeStamp() {
    userData.UserActualVisitTimeStamp.push_back(TimeUtility::GetCurrentTimeStamp());
    // Trimmed at every start, so the list does not grow with the number of starts.
    KeepLastVisitStamps(userData.UserActualVisitTimeStamp);
    const DateTime today = TimeUtility::GetNetNow();
    // Compares dates without the time: two starts on one day count once. A date that is earlier
    // than the stored one also counts as new.
    if (DateOf(today) != DateOf(userData.Date)) {
        ++userData.loginDays;
        userData.Date = today;
    }
}

void DataPlayer::AddCoin(const BIorF& value, std::string_view changeReason, bool isEventFire) {
    const auto amount = static_cast<std::int64_t>(value);
    userData.coinNum = SaturatingCoins(userData.coinNum + value);
    if (isEventFire)
        GameEntry::Event().Fire<PlayerCoinChangeEventArgs>(this);
    ReportChange("Coin", amount, changeReason);
}

void DataPlayer::AddGem(int value, std::string_view changeReason, bool isEventFire) {
    // The exchange stores the new balance and hands back the old one, since the event carries
    // both.
    const int old = std::exchange(userData.gem, SaturatingSum(userData.gem, value));
    if (isEventFire)
        GameEntry::Event().Fire<PlayerDiamondChangeEventArgs>(this, old, userData.gem);
    ReportChange("Gem", value, changeReason);
}

void DataPlayer::AddDungeonKey(int value, std::string_view changeReason, bool isEventFire) {
    const int old = userData.dungeonKey;
    const int sum = SaturatingSum(old, value);
    // Tested before anything is stored: with 2 keys, adding -3 gives -1, so the 2 stay and neither
    // the event nor the report goes out.
    if (sum < 0) {
        Log::Error("AddDungeonKey: {} += {} < 0", old, value);
        return;
    }
    userData.dungeonKey = sum;
    if (isEventFire)
        GameEntry::Event().Fire<PlayerDungeonKeyChangeEventArgs>(this, old, sum);
    ReportChange("DungeonKey", value, changeReason);
}

void DataPlayer::AddRedBottle(int value, std::string_view changeReason, bool isEventFire) {
    // With 2 bottles, adding -5 gives -3, which is raised to 0; the event then carries 2 and 0.
    const int old = std::exchange(userData.redBottleNum, std::max(0, SaturatingSum(userData.redBottleNum, value)));
    if (isEventFire)
        GameEntry::Event().Fire<PlayerRedBottleChangeEventArgs>(this, old, userData.redBottleNum);
    ReportChange("RedBottle", value, changeReason);
}

void DataPlayer::AddTicketSkipAd(int ticketCount, bool isEventFire) {
    userData.ticketSkipAd = SaturatingSum(userData.ticketSkipAd, ticketCount);
    if (isEventFire)
        GameEntry::Event().Fire<PlayerTicketSkipAdChangeEventArgs>(this);
}

void DataPlayer::ViewAd() {
    if (userData.ticketSkipAd <= 0)
        Log::Error("没有广告卷了");
    else
        AddTicketSkipAd(-1);
}

void DataPlayer::AddBattleNum() {
    constexpr int ReportedBattles = 10;
    // Counts first and compares then, so battles 1 to 10 are reported as Fight_1 to Fight_10, and
    // later ones are only counted.
    if (const int count = ++userData.battleCountNum; count <= ReportedBattles)
        Tracking::Instance().Fight(fmt::format("Fight_{0}", count), std::to_string(count));
}

void DataPlayer::InitLevelOurUnitNumDataDic() {
    // Emptied first, so that nothing from an earlier level remains in the entries.
    LevelOurUnitNumDataDic.Clear();
    for (const EnumUnit unit : UnitKinds)
        LevelOurUnitNumDataDic.Add(unit, {.unitId = static_cast<int>(unit), .unit_name = std::string(ToString(unit))});
}

} // namespace Orbek::Data
