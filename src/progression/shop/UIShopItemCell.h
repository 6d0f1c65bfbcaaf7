#pragma once

#include "core/events/EventSubscriber.h"
#include "data/Enums.h"
#include "engine/scene/Component.h"

namespace Orbek {

class Button;

namespace Data {
class DataPlayer;
struct ViewAdFree;
} // namespace Data
struct DRShop;

/// One daily offer of the shop. It shows one button at a time: the free claim, then the claims for an advert, then
/// "back tomorrow".
class UIShopItemCell final : public Component {
public:
    static constexpr int GetDailyShopViewAdLimitCount() { return 2; }

    /// Once for each cell. Renews the offer's claims when the date has changed since they were last used.
    void ConfigureCell(const DRShop& offer);
    /// Shows the claim that is on offer now, and what it costs.
    void RefreshClaims();

protected:
    void OnCreate() override;
    void OnDeactivate() override { eventSubscriber.UnSubscribeAll(); }

private:
    Data::ViewAdFree& Claims() const;
    void ShowGoods() const;
    void RenewFreeClaim();
    void RenewAdvertClaims() const;

    void OnFreeBtnClick();
    void OnAdBtnClick();
    void Grant();

    EventSubscriber eventSubscriber;
    Button* freeBtn = nullptr;
    Button* adBtn = nullptr;
    Button* buyBtn = nullptr;

    Data::DataPlayer* dataPlayer = nullptr;
    const DRShop* shopData = nullptr;
    EnumShop enumShop{};
    bool hasFreeClaim = false;
};

} // namespace Orbek
