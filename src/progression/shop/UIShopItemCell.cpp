/*
 * Runs one shop offer, from its daily renewal to its payout. ConfigureCell renews the claims by
 * date and shows the goods; a claim is then counted, paid, saved and redrawn, in that order.
 * Counts and dates live in the player's data, reached through Claims, while hasFreeClaim is the
 * cell's own note of whether the free claim is open. ConfigureCell must come before the other
 * calls on the offer, as it sets the row they work on.
 */
#include "progression/shop/UIShopItemCell.h"

#include "core/assets/LoadCaches.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/text/LocalizationText.h"
#include "core/util/TimeUtility.h"
#include "data/managers/DataShop.h"
#include "data/managers/RecordText.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/rewards/AdvertPrice.h"
#include "screens/rewards/CurrencyIcons.h"
#include "screens/rewards/FlyIn.h"
#include "services/adverts/AdvertReward.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

constexpr Vec2 TicketIconSize{60.0f, 40.0f};
/// What the fly-in counts, whatever the offer's amount.
constexpr int FlyInAmount = 20;

// Compares calendar dates, not elapsed time: a stamp from 23:59 is no longer today two minutes
// later.
bool IsToday(DateTime stamp) {
    return DateOf(stamp) == DateOf(TimeUtility::GetNetNow());
}

// Only the first amount counts; an offer with none pays 0.
int AmountOf(const DRShop& offer) {
    return offer.ItemsNum.empty() ? 0 : int{offer.ItemsNum.front()};
}

/// Pays out what the offer's icon stands for, without telling the top bar: the fly-in does that.
ItemType Pay(const DRShop& offer, Data::DataPlayer& player) {
    const int amount = AmountOf(offer);
    const std::optional<ShopGrant> grant = GrantOf(offer);
    // The tables' load refuses an offer of any other icon.
    if (!grant) {
        Log::Warning("错误的Icon名字");
        return ItemType::COIN;
    }
    if (*grant == ShopGrant::DungeonKey) {
        player.AddDungeonKey(amount, "ShopAddDungeonKey", false);
        return ItemType::DUNGEONKEY;
    }
    if (*grant == ShopGrant::Gem) {
        player.AddGem(amount, "ShopAddGem", false);
        return ItemType::GEM;
    }
    player.AddTicketSkipAd(amount, false);
    return ItemType::ADTICKET;
}

void ReportRenewal(std::string_view claim, EnumShop row) {
    TDTracking::Instance().ShopItemRefreshEvent(fmt::format("{}{}", claim, ToString(row)));
}

} // namespace

void UIShopItemCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Bind(freeBtn, "freeBtn");
    widgets.Bind(adBtn, "adBtn");
    widgets.Bind(buyBtn, "buyBtn");
    dataPlayer = &Player();
}

void UIShopItemCell::ConfigureCell(const DRShop& offer) {
    shopData = &offer;
    enumShop = static_cast<EnumShop>(offer.Id);
    ShowGoods();
    RenewFreeClaim();
    // Other rows get no adverts here, so with a stored advert count of 0 they go straight from the
    // free claim to the last button.
    if (enumShop == EnumShop::Gems20)
        RenewAdvertClaims();
    RefreshClaims();

    ConnectClick(*freeBtn, WhileAlive(), [this] { OnFreeBtnClick(); });
    ConnectClick(*adBtn, WhileAlive(), [this] { OnAdBtnClick(); });
    // A ticket that flies in can pay for the next advert.
    eventSubscriber.Subscribe<ItemUIChangeEventArgs>(this, &UIShopItemCell::RefreshClaims);
}

// Gives the stored record itself, so a change through the reference changes the player's data,
// even from a const method.
Data::ViewAdFree& UIShopItemCell::Claims() const {
    return dataPlayer->userData.shopCountAndTime[enumShop];
}

void UIShopItemCell::ShowGoods() const {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    Image& itemIcon = widgets.Get<Image>("itemIcon");
    itemIcon.SetSprite(CurrencyIcon(shopData->Icon));
    if (enumShop == EnumShop::AdTicket1)
        itemIcon.GetRect().SetSize(TicketIconSize);

    Image& itemImage = widgets.Get<Image>("itemImage");
    itemImage.SetSprite(SpriteLoadManage::Sprite("Shop", shopData->ShopIcon));
    itemImage.SetNativeSize();

    widgets.Get<Label>("ItemNumText").SetText(std::to_string(AmountOf(*shopData)));
    SetLocalText(widgets.Get<Label>("descText"), Data::Localize(shopData->Desc));
}

// The date alone decides. The count is set to 1, not raised by 1, so claims left unused on earlier
// days do not add up.
void UIShopItemCell::RenewFreeClaim() {
    hasFreeClaim = !IsToday(Claims().FreeTime);
    if (!hasFreeClaim)
        return;
    Claims().FreeCount = 1;
    ReportRenewal("Free", enumShop);
}

// A claimed advert stamps ViewAdTime. After one of the day's 2 adverts the stamp is today's, so
// reopening the shop keeps the 1 that is left; on the next date the count is back to 2.
void UIShopItemCell::RenewAdvertClaims() const {
    if (IsToday(Claims().ViewAdTime))
        return;
    Claims().ViewAdCount = GetDailyShopViewAdLimitCount();
    ReportRenewal("AdFree", enumShop);
}

// Exactly one of the three buttons is active. While the free claim is open it is freeBtn, whatever
// the adverts; after that, 2 or 1 adverts left show adBtn and 0 shows buyBtn.
void UIShopItemCell::RefreshClaims() {
    const int advertsLeft = Claims().ViewAdCount;
    freeBtn->GetNode().SetActive(hasFreeClaim);
    adBtn->GetNode().SetActive(!hasFreeClaim && advertsLeft > 0);
    buyBtn->GetNode().SetActive(!hasFreeClaim && advertsLeft <= 0);

    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    ShowAdvertPrice(widgets, "adIcon", "adTicketIcon");
    widgets.Get<Label>("adText").SetText(fmt::format("{}/{}", advertsLeft, GetDailyShopViewAdLimitCount()));
}

void UIShopItemCell::OnFreeBtnClick() {
    // Cleared before Grant, whose redraw would otherwise show the free button again.
    hasFreeClaim = false;
    --Claims().FreeCount;
    Claims().FreeTime = Clock::Now();
    Grant();
}

void UIShopItemCell::OnAdBtnClick() {
    // Handed over as the reward's callback, so the click alone uses up no advert.
    const auto claim = [this] {
        --Claims().ViewAdCount;
        Claims().ViewAdTime = Clock::Now();
        Grant();
    };
    OfferAdvertReward({.shopRow = enumShop, .offeredWhile = WhileActive(), .grant = claim});
}

/// Comes after the claim is counted, so that one save holds both and a restart cannot give it again.
void UIShopItemCell::Grant() {
    const ItemType itemType = Pay(*shopData, *dataPlayer);
    dataPlayer->SaveData();
    PlayFlyCoinAnim(FlyInAmount, FlyInIconCount, itemType, CounterEvents::Live);
    RefreshClaims();
}

} // namespace Orbek
