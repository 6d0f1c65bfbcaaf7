/*
 * Prices, rolls and sells the draws of the card page. A click goes to BuyDraws, which charges the
 * gems, has CardSkillGacha choose the ids, grants the cards and passes the result to the blind box
 * form, which only displays it. The price charged comes from the profile, while the analytics get
 * the list price held in the offer.
 */
#include "progression/cards/UICardSkillForm.h"

#include "core/forms/UIExtension.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/cards/Cards.h"
#include "progression/cards/UIBlindboxCardSkillForm.h"
#include "screens/common/Guide.h"
#include "services/analytics/TDTracking.h"

#include <fmt/core.h>

#include <map>

namespace Orbek {
namespace {

/// 79, 15 and 5 chances in 99. Legendary cards are never drawn.
Quality RollQuality() {
    // The upper bound is excluded, so rolls run from 1 to 99: 79 is still Common, 80 to 94 are
    // Rare, and 95 is the first Epic.
    const int roll = Random::Range(1, 100);
    return roll < 80 ? Quality::Common : roll < 95 ? Quality::Rare : Quality::Epic;
}

void ShowPrice(Button& button, int price) {
    Label& label = *button.GetNode().Find<Label>("goInBtn/gem/numText");
    label.SetText(fmt::format(" {0}", price));
    Cards::TintPrice(label, price);
    // Uses the same limit as TintPrice, so a price equal to the player's gems can be paid.
    button.SetInteractable(Player().userData.gem >= price);
}

} // namespace

/// What one of the two buttons draws, and how the analytics hear of it.
struct UICardSkillForm::DrawOffer {
    int count;
    const char* gemReason;
    const char* lotteryType;
    /// The list price, whatever is charged.
    int reportedGems;
};

std::vector<int> UICardSkillForm::CardSkillGacha(int num) {
    std::map<Quality, std::vector<int>> pools;
    // Pools the whole card table, whether or not the player has the cards. A pool comes into being
    // with its first card, so none is empty.
    for (const Data::CardData* card : Data::Cards().GetAllCardData())
        pools[card->Rarity].push_back(card->Id);

    std::vector<int> ids;
    while (std::ssize(ids) < num) {
        const Quality quality = RollQuality();
        // A quality without cards falls back to Common; if the table has no Common card either, at
        // throws.
        const std::vector<int>& pool = pools.at(pools.contains(quality) ? quality : Quality::Common);
        // The drawn card stays in the pool, so one purchase can hold the same card more than once.
        ids.push_back(pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))]);
    }
    return ids;
}

void UICardSkillForm::OnOneBtnClicked() {
    Guide::Complete(this, GuideStep::CardSkillUnlock);
    BuyDraws({1, "UnlockOneCardSkill", "draw one times", 20}, Player().userData.oneBtnGemNum);
    OnRefreshUI();
}

void UICardSkillForm::OnTenBtnClicked() {
    BuyDraws({10, "UnlockTenCardSkill", "draw Ten times", 200}, Player().userData.tenBtnGemNum);
    OnRefreshUI();
}

void UICardSkillForm::BuyDraws(const DrawOffer& offer, int price) {
    Data::DataPlayer& player = Player();
    if (player.userData.gem < price)
        return;
    player.AddGem(-price, offer.gemReason);
    const std::vector<int> ids = CardSkillGacha(offer.count);
    DrawResult result;
    // UnlockCardSkill changes the profile and its result becomes isNew, so it has to run once for
    // each drawn id, repeats included.
    for (const int id : ids)
        result.push_back({id, player.UnlockCardSkill(id), Data::Cards().GetCardData(id)->Rarity == Quality::Epic});
    UIExtension::OpenUIForm(EnumUIForm::UIBlindboxStierCardSkillForm, std::move(result));
    // Comes after the charge and the grants, so that the save holds both.
    player.SaveData();
    TDTracking::Instance().CardSummonEvent(offer.lotteryType, ids, offer.reportedGems);
}

void UICardSkillForm::OnRefreshUI() {
    const Data::UserData& profile = Player().userData;
    ShowPrice(*oneBtn, profile.oneBtnGemNum);
    ShowPrice(*tenBtn, profile.tenBtnGemNum);
}

} // namespace Orbek
