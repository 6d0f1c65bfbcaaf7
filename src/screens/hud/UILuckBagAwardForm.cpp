/*
 * Draws gems or food when the popup opens and pays it out through the advert button. Food enters
 * the run as a food drop when the fifth icon lands, while gems go into the profile at once and
 * only their display waits for the icons. The icons land after the popup has closed, so their
 * callbacks work without the form and fire events with no sender.
 */
#include "screens/hud/UILuckBagAwardForm.h"

#include "core/assets/LoadCaches.h"
#include "core/events/BattleEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/profile/Player.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/rewards/AdvertPrice.h"
#include "screens/rewards/CurrencyIcons.h"
#include "screens/rewards/FlyIn.h"
#include "services/adverts/AdvertReward.h"

#include <cmath>

namespace Orbek {
namespace {

constexpr float GemChance = 0.3f;
constexpr float GemAward = 5;

/// The award is counted as this icon arrives.
constexpr int DeliveringIcon = 5;

/// `deliver` gets the award once, and 0 for each later icon. It runs after the popup has closed.
void FlyIn(ItemType itemType, float award, const std::function<void(float)>& deliver) {
    // Everything is captured by copy, deliver included, because the parameters are gone by the
    // time an icon lands. For 5 gems, arrivals 1 to 4 report 0 to 0, the fifth reports 0 to 5, and
    // later ones 5 to 5.
    const auto onArrival = [=, arrivals = 0]() mutable {
        ++arrivals;
        const auto countAfter = [award](int icons) {
            return icons < DeliveringIcon ? 0 : static_cast<std::int64_t>(BIorF(award));
        };
        GameEntry::Event().Fire<ItemUIChangeEventArgs>(nullptr, countAfter(arrivals - 1), countAfter(arrivals), false,
                                                       arrivals == FlyInIconCount, itemType);
        if (arrivals >= DeliveringIcon)
            deliver(arrivals == DeliveringIcon ? award : 0);
    };
    PlayFlyIn(itemType, onArrival);
}

} // namespace

// Growth is steep up to level 5 and flatter from there: in episode 1, level 2 gives about 1115,
// level 5 about 2508 and level 6 3597. Each further episode multiplies by 1.26, so episodes count
// from 1.
float UILuckBagAwardForm::GetFoodAward(const UILuckBagParam& found) {
    const auto level = static_cast<float>(found.currentLevel);
    const float base = level < 6 ? 650 * std::pow(1.31f, level) : 3300 * std::pow(1.09f, level - 5);
    return base * std::pow(1.26f, static_cast<float>(found.currentEpisode - 1));
}

void UILuckBagAwardForm::OnOpen(const std::any& userData) {
    BattlePopupForm::OnOpen(userData);
    DrawAward(std::any_cast<UILuckBagParam>(userData));
    ShowAdvertPrice(Widgets());
    ConnectClick(Widgets().Get<Button>("ad_btn"), WhileOpen(), [this] { OnAdBtnClick(); });
    ConnectClick(Widgets().Get<Button>("close_btn"), WhileOpen(), [this] { OnCloseBtnClick(); });
}

// Drawn once per opening and kept in the members, so the award on show is the one that
// AddPlayerResource pays.
void UILuckBagAwardForm::DrawAward(const UILuckBagParam& found) {
    const bool isGems = Random::Value() <= GemChance;
    awardType = isGems ? AwardType::Diamond : AwardType::Food;
    award = isGems ? GemAward : GetFoodAward(found);

    const UIBehavior& widgets = Widgets();
    SetLocalText(widgets.Get<Label>("free_award_text"), isGems ? TextId::UILuckBagAwardForm_popup_bg_free_gem_text
                                                               : TextId::UILuckBagAwardForm_popup_bg_free_food_text);
    widgets.Get<Image>("award_icon_big")
        .SetSprite(SpriteLoadManage::Sprite("BattleForm", isGems ? "zdjm_gem" : "zdjm_meat"));
    widgets.Get<Image>("award_icon_small").SetSprite(CurrencyIcon(isGems ? ItemType::GEM : ItemType::Food));
    // Uses the same conversion as the flying icons' counter, so both show the same whole number.
    widgets.Get<Label>("award_text").SetText(IntStringUtility::IntToString(static_cast<std::int64_t>(BIorF(award))));
}

void UILuckBagAwardForm::AddPlayerResource() const {
    if (awardType == AwardType::Food) {
        FlyIn(ItemType::Food, award,
              [](float food) { GameEntry::Event().Fire<FoodDropEventArgs>(nullptr, BIorF(food), Vec2(0.0f)); });
        return;
    }
    // The profile must have the gems before the event goes out, since the head-up display
    // subtracts the award from the profile's total to show the old one.
    Player().AddGem(static_cast<int>(award), "LuckBagReward", false);
    GameEntry::Event().Fire<PlayBattleGemAnim>(this, true, static_cast<int>(award));
    FlyIn(ItemType::BattleGem, award,
          [](float gems) { GameEntry::Event().Fire<PlayBattleGemAnim>(nullptr, false, static_cast<int>(gems)); });
}

void UILuckBagAwardForm::OnAdBtnClick() {
    OfferAdvertReward({.shopRow = EnumShop::CoinPocket,
                       .offeredWhile = WhileOpen(),
                       .grant = [this] { AddPlayerResource(); },
                       .afterGrant = [this] { Close(); }});
}

} // namespace Orbek
