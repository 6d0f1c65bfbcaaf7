/*
 * Builds the shop tab's offers anew at each opening: OnOpen puts one cell under each of the two
 * blocks, and OnClose destroys them. The cells handle their own claims; the form only redraws them
 * when the number of skip-ad tickets changes. It also watches a flag in the player's data that
 * asks for a scroll to the gems.
 */
#include "progression/shop/UIShopForm.h"

#include "core/events/PlayerEvents.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataShop.h"
#include "data/profile/Player.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/ui/ScrollView.h"
#include "progression/shop/UIShopItemCell.h"
#include "services/analytics/Tracking.h"

namespace Orbek {

void UIShopForm::Configure(const Properties& properties) {
    TabPageForm::Configure(properties);
    cellTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("cellTemplate"));
}

void UIShopForm::OnInit(const std::any& userData) {
    TabPageForm::OnInit(userData);
    Widgets().Bind(gemContent, "gemContent");
    Widgets().Bind(adTicketContent, "adTicketContent");
    dataPlayer = &Player();
}

void UIShopForm::OnOpen(const std::any& userData) {
    TabPageForm::OnOpen(userData);
    Tracking::Instance().UIEvent("Open_ShopForm");
    AddOffer(EnumShop::Gems20, *gemContent);
    AddOffer(EnumShop::AdTicket1, *adTicketContent);
    Subscribe<PlayerTicketSkipAdChangeEventArgs>(&UIShopForm::OnPlayerTicketSkipAdChange);
}

void UIShopForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    TabPageForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Polled instead of read once at opening, so a request made while the tab is already open is
    // honoured too.
    if (dataPlayer->isGem)
        StartRoutine(ScrollToGems());
}

void UIShopForm::OnClose(bool isShutdown) {
    TabPageForm::OnClose(isShutdown);
    // Without this the next opening would add a second cell to each block.
    gemContent->DestroyChildren();
    adTicketContent->DestroyChildren();
}

// A row without data leaves its block empty, with a warning in the log.
void UIShopForm::AddOffer(EnumShop row, Node& block) const {
    const Data::ShopData* offer = GameEntry::Data().GetData<Data::DataShop>().GetShopData(row);
    if (!offer)
        return Log::Warning("shopData空数据Error!!!");
    auto* cell = cellTemplate->Instantiate(&block).GetComponent<UIShopItemCell>();
    if (!cell)
        return Log::Warning("无法获取组件！！！");
    cell->ConfigureCell(*offer);
}

void UIShopForm::OnPlayerTicketSkipAdChange() {
    for (UIShopItemCell* cell : GetNode().GetComponentsInChildren<UIShopItemCell>())
        cell->RefreshClaims();
}

Routine UIShopForm::ScrollToGems() {
    co_await NextTick();
    // The gems are the first block.
    Widgets().Get<ScrollView>("ScrollView").SetNormalizedPosition(1.0f);
    // The flag stays set until the scroll is done, a tick after the request was seen.
    dataPlayer->isGem = false;
}

} // namespace Orbek
