/*
 * Turns an offer into a spent ticket or a shown advert; both ways end in Grant. The shop row is
 * looked up first, since its name and id go into the reports, and a missing row ends the offer
 * before anything is spent.
 */
#include "services/adverts/AdvertReward.h"

#include "core/events/PlayerEvents.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataShop.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "services/adverts/AttributionProvider.h"
#include "services/adverts/RewardVideoAd.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

using Report = void (TDTracking::*)(const std::string&, int);

/// An advert that has been watched can not be watched again: what it gave is written at once, with the ticket or the
/// day's count that it cost.
void Grant(const AdvertReward& reward, const Data::ShopData& row, Report report) {
    reward.grant();
    if (reward.announce)
        GameEntry::Event().Fire<WatchAdSucceedEventArgs>(&RewardVideoAd::Instance());
    (TDTracking::Instance().*report)(row.ShopChineseName, row.Id);
    if (reward.afterGrant)
        reward.afterGrant();
    // Saved after afterGrant, which may still change the profile: the settlement form claims its
    // payout there.
    Player().SaveData();
}

} // namespace

void OfferAdvertReward(const AdvertReward& reward) {
    const Data::ShopData* row = GameEntry::Data().GetData<Data::DataShop>().GetShopData(reward.shopRow);
    if (!row) {
        Log::Error("Can not find shop row '{0}'.", static_cast<int>(reward.shopRow));
        return;
    }
    if (auto& player = Player(); player.GetSkipAdTicketCount() > 0) {
        player.ViewAd();
        Grant(reward, *row, &TDTracking::AdSkipTicketEvent);
        return;
    }

    TDTracking::Instance().AdClickEvent(row->ShopChineseName, row->Id);
    // Copies the reward, because the advert ends in a later tick, when the caller's object may be
    // gone.
    const auto onEnd = [reward, row](bool watched) {
        // An advert not watched is reported as failed. A watched one grants only while the
        // offering screen's lifetime lasts, since the reward's functions may use that screen;
        // after that, nothing happens here.
        if (!watched) {
            TDTracking::Instance().AdFailEvent(row->ShopChineseName, row->Id);
        } else if (reward.offeredWhile.Alive()) {
            RewardVideoAd::Instance().EventAttribution().SendEvent(reward.attributionEvent);
            Grant(reward, *row, &TDTracking::AdRewardEvent);
        }
    };
    RewardVideoAd::Instance().ShowAutoAd(onEnd, row->ShopChineseName, row->Id, reward.displayMessage);
}

} // namespace Orbek
