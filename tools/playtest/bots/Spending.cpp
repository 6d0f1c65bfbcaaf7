/*
 * Spends what a bot has earned by pressing the buttons that a player would see. Each public
 * function opens its tab through OpenTab and gives up if that fails. Coins and red bottles share
 * BuyCheapestFirst, which compares prices across pages, while SpendGems alternates between tending
 * cards and buying slots or draws until neither can be bought.
 */
#include "playtest/bots/Spending.h"

#include "engine/scene/Node.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bots/Hand.h"

#include <fmt/core.h>

#include <array>
#include <span>

namespace Orbek {
namespace {

using Paths = std::span<const std::string_view>;

constexpr std::array<std::string_view, 3> Categories{"attack_toggle", "defense_toggle", "income_toggle"};
constexpr std::array<std::string_view, 5> ResearchUnits{"units/unit_1", "units/unit_2", "units/unit_3", "units/unit_4",
                                                        "units/unit_5"};

// The default, no button at an infinite price, means that nothing on the page can be paid, and any
// real price beats it.
struct Offer {
    const Node* button = nullptr;
    double price = std::numeric_limits<double>::infinity();
};

/// A form whose lists, one behind each toggle, have buttons with a price.
struct Catalogue {
    std::string_view form;
    Paths pages;
    std::string_view button;
};

/// Among those that can be paid.
Offer CheapestOnPage(const Catalogue& catalogue) {
    Offer cheapest;
    for (const Node* button : MatchesBelow(Playtest::Require(catalogue.form), catalogue.button)) {
        // An enabled button is taken as one that can be paid; a button without a shown price is
        // passed over.
        const Node* priceText = IsEnabled(button) ? FirstShownBelow(*button, "price") : nullptr;
        if (priceText && AmountShownOn(*priceText) < cheapest.price)
            cheapest = {button, AmountShownOn(*priceText)};
    }
    return cheapest;
}

/// Buys the cheapest offer of all pages until none can be paid, and gives how many that were.
int BuyCheapestFirst(Hand& hand, const Catalogue& catalogue) {
    // What each page asked when it was last seen; prices only rise, so a page is opened only when it may be the best.
    std::vector<double> lowest(catalogue.pages.size(), 0.0);
    int bought = 0;
    for (auto page = lowest.begin(); std::isfinite(*page); page = std::ranges::min_element(lowest)) {
        hand.Use(catalogue.pages[static_cast<std::size_t>(page - lowest.begin())]);
        for (;;) {
            const Offer offer = CheapestOnPage(catalogue);
            *page = offer.price;
            // The button needs its own test: once all pages are at infinity, the price is no
            // longer greater than the minimum.
            if (!offer.button || offer.price > std::ranges::min(lowest))
                break;
            if (!hand.Press(offer.button))
                throw PlaytestError(fmt::format("'{}' cannot be reached", UniquePathOf(*offer.button)));
            hand.Glance();
            ++bought;
        }
    }
    return bought;
}

bool OpenTab(Hand& hand, std::string_view toggle) {
    if (!hand.Try(toggle))
        return false;
    if (ResolvePath("claim_btn"))
        hand.Use("claim_btn");
    return true;
}

std::vector<Node*> OwnedCards() {
    return MatchesBelow(Playtest::Require("ownedCards"), "cardSkillBtn");
}

bool IsSpare(const Node* card) {
    return !FirstShownBelow(*card, "isEquiped");
}

bool HasFreeSlot() {
    return ResolvePath("activeCards/addImage");
}

/// False when the gems do not suffice. The slot's button is always live, so its price is read first.
bool BuySlot(Hand& hand) {
    const Node* price = ResolvePath("activeCards/unlockBtn/numText");
    return price && AmountShownOn(*price) <= AmountShownOn(Playtest::Require("UIMainForm/gem_num")) &&
           hand.Try("activeCards/unlockBtn");
}

bool Draw(Hand& hand) {
    // Ten at once is preferred, a single draw being the fallback.
    if (!hand.Try("tenBtn") && !hand.Try("oneBtn"))
        return false;
    while (ResolvePath("UIBlindboxCardSkillForm"))
        hand.Use("UIBlindboxCardSkillForm/close_btn");
    return true;
}

void TendCards(Hand& hand) {
    for (const Node* card : OwnedCards()) {
        // Asked anew for each card, since equipping the one before may have filled the last slot.
        const bool equip = IsSpare(card) && HasFreeSlot();
        if (!(equip || FirstShownBelow(*card, "upgradeArrow")) || !hand.Press(card))
            continue;
        hand.Glance();
        while (hand.Try("UICardSkillDetailPopupForm/upgradeBtn")) {
        }
        hand.Use(equip ? "equipBtn" : "UICardSkillDetailPopupForm/closeBtn");
    }
}

} // namespace

void ClaimFreeOffers(Hand& hand) {
    if (OpenTab(hand, "shop_toggle"))
        while (hand.Try("UIShopForm/freeBtn")) {
        }
}

void SpendGems(Hand& hand) {
    if (!OpenTab(hand, "card_skill_toggle"))
        return;
    // Tending comes first, so a card still spare afterwards is waiting for a slot. Only then is a
    // slot bought; otherwise, or if it costs too much, the gems go into a draw. Each success
    // brings another round of tending.
    do
        TendCards(hand);
    while ((std::ranges::any_of(OwnedCards(), IsSpare) && BuySlot(hand)) || Draw(hand));
}

void SpendRedBottles(Hand& hand) {
    if (!OpenTab(hand, "dungeon_toggle"))
        return;
    hand.Use("research_toggle");
    BuyCheapestFirst(hand, {"UIDungeonsForm", ResearchUnits, "upgrade_btn"});
    // EnterEvent opens this tab without choosing a page, so the event page is put back.
    hand.Use("event_toggle");
}

int SpendCoins(Hand& hand) {
    if (!OpenTab(hand, "upgrade_toggle"))
        return 0;
    // Groups are unlocked in all categories before any level is bought, so they have first call on
    // the coins. They do not count in the result.
    for (const std::string_view category : Categories) {
        hand.Use(category);
        while (hand.Try("UIBattleUpgradeForm/unlock_btn")) {
        }
    }
    return BuyCheapestFirst(hand, {"UIBattleUpgradeForm", Categories, "attribute_upgrade_btn"});
}

} // namespace Orbek
