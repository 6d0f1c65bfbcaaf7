/*
 * Plays the card page as a player would: taps nodes by name, waits, and compares texts, colours,
 * the profile and the saved game. Each test writes a starting profile, starts the game and mostly
 * opens the page from its toggle. Restart loads the game again, so what is checked after it has
 * been saved. The result of a draw is read from the journal of the local analytics, since the
 * cards come from a seeded random draw.
 */
#include "progression/cards/Cards.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "engine/ui/Slider.h"
#include "progression/cards/UICardSkillDetailPopupForm.h"
#include "progression/cards/UICardSkillForm.h"
#include "screens/common/PriceColor.h"
#include "services/backends/LocalAnalytics.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"
#include "support/Journal.h"
#include "support/SoundRecorder.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace Orbek {
namespace {

constexpr EnumUIForm Reveal = EnumUIForm::UIBlindboxStierCardSkillForm;

class CardsTest : public BattleTest {
protected:
    /// With the cards unlocked and their gift claimed.
    void StartWith(int gems, GameSetup setup = {}) {
        // Replaces any profile in the setup but keeps its other settings, such as size and
        // language. The doubled braces are how fmt writes a single one.
        setup.profile = fmt::format(R"({{"battleCountNum": 3, "gem": {}, "unlockRewardInfo": {{"2": true}}}})", gems);
        Start(setup);
    }
    void OpenPage() { Tap("card_skill_toggle"); }

    static void Give(EnumCard card, int level, int copies) {
        // Changes the record behind the page's back. Tests that look at the cells therefore call
        // this before they open the page.
        Cards::Collected(static_cast<int>(card)) = {false, level, copies};
    }
    static std::string In(EnumCard card, std::string_view node) {
        // Ids start at 1 and cells at 0, so Power, with id 1, is in cell 0.
        return fmt::format("ownedCards/UIInventoryCardSkillCell[{}]/{}", static_cast<int>(card) - 1, node);
    }
    static int CopiesHeld() {
        int copies = 0;
        for (const auto& [id, card] : Profile().CollectedCardSkills)
            copies += card.Item3;
        return copies;
    }

    void ClaimDraw() {
        // The reveal ignores its close button until the cards have landed, a little over two
        // seconds after the draw.
        Wait(2.5);
        Tap("UIBlindboxCardSkillForm/close_btn");
        ASSERT_FALSE(IsOpen(Reveal));
    }
    nlohmann::ordered_json LastReport(std::string_view event) {
        // Stays null if the event was never reported. Later lines overwrite earlier ones, so the
        // newest report wins.
        nlohmann::ordered_json last;
        for (const auto& line : ReadJournal(folder / LocalAnalytics::JournalFile))
            if (line["event"] == event)
                last = line["properties"];
        return last;
    }
};

TEST_F(CardsTest, TheGiftIsOfferedUntilClaimedAndCountedUpInSevens) {
    Start({.profile = R"({"battleCountNum": 3, "gem": 5})"});
    OpenPage();
    EXPECT_FALSE(IsInteractable("oneBtn"));
    // The gift was left unclaimed, so it must be offered again after a restart.
    Restart();
    OpenPage();
    {
        // The block ends the recording before Restart.
        EventRecorder<ItemUIChangeEventArgs> arrivals(GameEntry::Event());
        Tap("UIUnlockCardSkillRewardForm/claim_btn");
        EXPECT_TRUE(IsInteractable("oneBtn"));
        Wait(2);
        std::vector<std::int64_t> counts;
        for (const auto& arrival : arrivals.events)
            counts.push_back(arrival.ToItemCount);
        // The gift takes the balance from 5 to 45. Five steps of seven reach 40, and the last is
        // cut to five to end exactly at 45.
        EXPECT_EQ(counts, (std::vector<std::int64_t>{12, 19, 26, 33, 40, 45}));
        EXPECT_EQ(TextAt("gem_num"), "45");
    }
    Restart();
    OpenPage();
    EXPECT_FALSE(IsOpen(EnumUIForm::UIUnlockCardSkillRewardForm));
    EXPECT_EQ(Profile().gem, 45);
}

TEST_F(CardsTest, ASlotCostsExactlyItsPriceAndAShortageLeadsToTheShop) {
    // Exactly the price of the second slot, so the purchase must work with nothing to spare.
    StartWith(50);
    OpenPage();
    EXPECT_EQ(TextAt("activeNumText"), "0/1");
    EXPECT_EQ(TextAt("unlockBtn/numText"), " 50");
    EXPECT_EQ(ColorAt("unlockBtn/numText"), Color::White());

    Tap("unlockBtn");
    EXPECT_EQ(Profile().gem, 0);
    EXPECT_EQ(TextAt("activeNumText"), "0/2");
    EXPECT_EQ(TextAt("unlockBtn/numText"), " 100");
    EXPECT_EQ(ColorAt("unlockBtn/numText"), ShortageColor);

    // With no gems left, the tap opens the shop in place of the card page and buys nothing, which
    // the slot count after the restart confirms.
    Tap("unlockBtn");
    EXPECT_TRUE(IsOpen(EnumUIForm::UIShopForm));
    EXPECT_FALSE(IsOpen(EnumUIForm::UICardSkillForm));
    Restart();
    EXPECT_EQ(Cards::UsableSlotCount(), 2);
}

TEST_F(CardsTest, TheArrowsReachAllSeventeenSlots) {
    // The price starts at 50 and doubles, so sixteen slots cost 50 * (2^16 - 1) gems. Together
    // with the free one that makes seventeen.
    StartWith(50 * 65535);
    OpenPage();
    const auto rowOffset = [] {
        return Playtest::Require("activeCards/Content").GetComponent<UIRect>()->AnchoredPosition().x;
    };
    // With so few slots the row has nowhere to scroll and must stay put.
    Tap("rightBtn");
    EXPECT_EQ(rowOffset(), 0);

    for (int bought = 0; bought < 16; ++bought) {
        // Each new slot lengthens the row, so the arrow is needed to bring the next unlock button
        // into view.
        Tap("rightBtn");
        Tap("unlockBtn");
    }
    EXPECT_EQ(Profile().gem, 0);
    EXPECT_EQ(TextAt("activeNumText"), "0/17");
    EXPECT_FALSE(IsShown("unlockBtn"));

    // A tap moves the row by 390. From the right end at -1690 four taps reach -130, and the fifth
    // moves only 130, stopping at 0.
    for (const float offset : {-1300.0f, -910.0f, -520.0f, -130.0f, 0.0f}) {
        Tap("leftBtn");
        EXPECT_NEAR(rowOffset(), offset, 0.1);
    }
    // The way back starts from 0, so the short step comes at the right end: -1560 to -1690, where
    // another tap changes nothing.
    for (const float offset : {-390.0f, -780.0f, -1170.0f, -1560.0f, -1690.0f, -1690.0f}) {
        Tap("rightBtn");
        EXPECT_NEAR(rowOffset(), offset, 0.1);
    }
}

TEST_F(CardsTest, DrawsCostTheirPriceAndAreSavedBeforeTheReveal) {
    StartWith(219);
    OpenPage();
    Tap("tenBtn");
    // The report counts ten single prices of 20, while the balance falls by the price of the
    // ten-card draw: 219 - 180 = 39.
    EXPECT_EQ(LastReport("Card_Summon_Event")["lottery_diamonds_consume"], 200);
    // Read from disk while the reveal is still open: quitting now must lose neither the payment
    // nor the cards.
    std::ifstream save(folder.Path() / "player.es3");
    EXPECT_EQ(nlohmann::json::parse(save)["userData"]["gem"], 39);
    ClaimDraw();
    EXPECT_FALSE(IsInteractable("tenBtn"));
    // 39 gems are too few for ten cards but enough for one, so only one of the two prices changes
    // colour.
    EXPECT_EQ(ColorAt("tenBtn/numText"), ShortageColor);
    EXPECT_EQ(ColorAt("oneBtn/numText"), Color::White());

    Tap("oneBtn");
    ClaimDraw();
    // The single draw left 19 gems, one short of the price, so this tap must not draw.
    Tap("oneBtn");
    EXPECT_FALSE(IsOpen(Reveal));
    for (const auto& [id, card] : Profile().CollectedCardSkills)
        EXPECT_EQ(IsShown(In(static_cast<EnumCard>(id), "newBg")), card.Item3 > 0) << id;

    Restart();
    EXPECT_EQ(Profile().gem, 19);
    // Ten cards from the first draw and one from the second; the refused one added none.
    EXPECT_EQ(CopiesHeld(), 11);
}

TEST_F(CardsTest, QualitiesComeSeventyNineFifteenAndFiveTimesInNinetyNine) {
    Start();
    std::map<Quality, int> byQuality;
    std::map<int, int> byCard;
    // The count is a multiple of 99, so the shares are whole numbers: 990,000 * 79 / 99 = 790,000.
    // The tolerance of 2000 is about five standard deviations for Common and more for the others.
    for (const int id : UICardSkillForm::CardSkillGacha(990'000)) {
        ++byQuality[Data::Cards().GetCardData(id)->Rarity];
        ++byCard[id];
    }
    EXPECT_NEAR(byQuality[Quality::Common], 790'000, 2000);
    EXPECT_NEAR(byQuality[Quality::Rare], 150'000, 2000);
    EXPECT_NEAR(byQuality[Quality::Epic], 50'000, 2000);
    EXPECT_EQ(byQuality[Quality::Legendary], 0);
    // Each of the 19 cards that can be drawn must turn up at least once.
    EXPECT_EQ(byCard.size(), 19u);
}

TEST_F(CardsTest, TenCardsLandInCentredRowsBeforeTheRevealCanBeClosed) {
    StartWith(180, {.size = {1080, 2400}});
    OpenPage();
    Tap("tenBtn");
    Wait(2.1);
    // At 2.1 seconds the cards are still landing, so the tap must be ignored; 0.2 seconds later
    // the reveal can be closed.
    Tap("UIBlindboxCardSkillForm/close_btn");
    ASSERT_TRUE(IsOpen(Reveal));
    EXPECT_FALSE(IsShown("UIBlindboxCardSkillForm/claim_text"));
    Wait(0.2);
    EXPECT_TRUE(IsShown("UIBlindboxCardSkillForm/claim_text"));

    const Node& table = Playtest::Require("item_pos");
    // The rows hold four, four and two cards, 178 apart across and 186 down. Card 5 is second in
    // the middle row; cards 8 and 9 sit in the middle of the last row, not at its left edge.
    for (const auto& [index, place] :
         {std::pair{0, Vec2(-267, 186)}, {3, {267, 186}}, {5, {-89, 0}}, {8, {-89, -186}}, {9, {89, -186}}})
        EXPECT_EQ(table.Child(index).LocalPosition(), place) << index;

    std::map<int, int> seen;
    const auto ids = LastReport("Card_Summon_Event")["lottery_result"].get<std::vector<int>>();
    // No card was owned before, so the first copy within the draw carries the icon and a repeat
    // does not. The children follow the order of the reported ids.
    for (int index = 0; const int id : ids)
        EXPECT_EQ(table.Child(index++).FindDescendant("newIcon")->ActiveSelf(), seen[id]++ == 0);
    // Without a repeated card the loop above would never check a missing icon.
    EXPECT_LT(seen.size(), 10u) << "the seed should draw some card twice";
}

TEST_F(CardsTest, ASingleCardLandsOnTheCentreAtTheSizeOfItsCell) {
    StartWith(20);
    OpenPage();
    Tap("oneBtn");
    Wait(2.1);
    const Node& table = Playtest::Require("item_pos");
    ASSERT_EQ(table.Children().size(), 1u);
    const Node& card = table.Child(0);
    // One card must not be placed as the first of a full row, which would put it off to the left.
    EXPECT_EQ(card.LocalPosition(), Vec2(0));
    EXPECT_EQ(card.LocalScale(), Vec2(1));
    EXPECT_EQ(table.LocalScale(), Vec2(1));
}

TEST_F(CardsTest, TheBoxCheersOnlyForANewOrAnEpicCard) {
    // Pays for one single draw and up to twenty draws of ten.
    StartWith(20 + 180 * 20);
    OpenPage();
    const auto cheered = [](const std::vector<EnumSound>& sounds) {
        return std::ranges::count(sounds, EnumSound::NewCard) > 0;
    };
    // Created after the page is open, so only sounds from the draws count. Take also empties the
    // recorder, which keeps the draws apart.
    SoundRecorder heard;
    Tap("oneBtn");
    ClaimDraw();
    EXPECT_TRUE(cheered(heard.Take())) << "a first copy";

    // Gives every card a copy, so from here on no card is new and only an Epic one can cause the
    // cheer.
    for (const auto& [id, card] : Profile().CollectedCardSkills)
        Give(static_cast<EnumCard>(id), 1, 1);
    std::set<bool> seen;
    // Stops as soon as draws with and without an Epic card have both been seen.
    for (int draw = 0; draw < 20 && seen.size() < 2; ++draw) {
        Tap("tenBtn");
        ClaimDraw();
        const auto ids = LastReport("Card_Summon_Event")["lottery_result"].get<std::vector<int>>();
        const bool hasEpic =
            std::ranges::any_of(ids, [](int id) { return Data::Cards().GetCardData(id)->Rarity == Quality::Epic; });
        EXPECT_EQ(cheered(heard.Take()), hasEpic) << draw;
        seen.insert(hasEpic);
    }
    EXPECT_EQ(seen.size(), 2u) << "the seed should draw ten old cards with and without an Epic one";
}

TEST_F(CardsTest, ARevealWithoutCardsDoesNotBlockTheScreen) {
    Start();
    // Opened without the cards it expects as user data. It must log that and close itself, or it
    // would cover the screen for good.
    UIExtension::OpenUIForm(Reveal);
    Wait(0.1);
    // Takes the expected error out of the log as it compares it.
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"cardIdWithNewCheck is nil"});
    EXPECT_FALSE(IsOpen(Reveal));
}

TEST_F(CardsTest, ALockedCardCanOnlyBeLookedAt) {
    StartWith(0);
    OpenPage();
    Tap(In(EnumCard::Power, "lockBtn"));
    EXPECT_EQ(TextAt("popupBg/titleText"), "Whetstone");
    EXPECT_FALSE(IsInteractable("equipBtn"));
    EXPECT_FALSE(IsInteractable("upgradeBtn"));
    Tap("closeBtn");
    // Looking at a locked card does not count as a look, so its badge can still appear once the
    // card is unlocked.
    EXPECT_FALSE(Profile().hasLookedCardDetail.Contains(1));
}

TEST_F(CardsTest, OnlyTheFirstLookAtACardRefreshesItsBadge) {
    StartWith(0);
    Player().UnlockCardSkill(1);
    OpenPage();
    // Created after OpenPage, so only refreshes caused by the looks are counted. The count stays
    // at 1 through the second look.
    EventRecorder<RefreshCardCellEventArgs> refreshes(GameEntry::Event());
    EXPECT_TRUE(IsShown(In(EnumCard::Power, "newBg")));
    for (int look = 0; look < 2; ++look) {
        Tap(In(EnumCard::Power, "cardSkillBtn"));
        Tap("closeBtn");
        EXPECT_FALSE(IsShown(In(EnumCard::Power, "newBg")));
        EXPECT_EQ(refreshes.events.size(), 1u);
    }
}

TEST_F(CardsTest, FullSlotsOfferANoticeAndARemovalMakesRoom) {
    StartWith(0);
    Give(EnumCard::Power, 1, 1);
    Give(EnumCard::Health, 1, 1);
    OpenPage();
    Tap(In(EnumCard::Power, "cardSkillBtn"));
    Tap("equipBtn");
    EXPECT_EQ(TextAt("activeNumText"), "1/1");
    EXPECT_TRUE(IsShown(In(EnumCard::Power, "isEquiped")));

    Tap(In(EnumCard::Health, "cardSkillBtn"));
    Tap("equipBtn");
    Wait(1);
    // The notice is up after this second tap and must be gone half a second later, so repeated
    // taps cannot keep it on screen.
    Tap("equipBtn");
    EXPECT_TRUE(IsShown("popupBg/fullTipsBg"));
    Wait(0.5);
    EXPECT_FALSE(IsShown("popupBg/fullTipsBg"));
    Tap("closeBtn");

    // The button in the active row opens the same popup for the equipped card, now with a way to
    // remove it.
    Tap("activeCards/cardSkillBtn");
    Tap("removeBtn");
    EXPECT_FALSE(IsShown(In(EnumCard::Power, "isEquiped")));
    Tap(In(EnumCard::Health, "cardSkillBtn"));
    Tap("equipBtn");
    Restart();
    EXPECT_EQ(Profile().cardSkillSlots[0].equippedSkill, EnumCard::Health);
}

TEST_F(CardsTest, UpgradesTakeTheNextLevelsCopiesUpToTheMaximum) {
    StartWith(0);
    // The copies for a step are stored with the level it leads to, so going from 9 to 10 takes the
    // number of level 10.
    const int needed = Data::Cards().GetCardLevelData(10)->CardNum;
    // Enough for two upgrades and one over. After the first, needed + 1 copies remain, so only the
    // maximum level can block a second.
    Give(EnumCard::Power, 9, 2 * needed + 1);
    // One copy short, the nearest case in which no upgrade may be offered.
    Give(EnumCard::Health, 9, needed - 1);
    // Puts the card into the active row, whose level text must follow the upgrade too.
    Player().EquipCardSkill(EnumCard::Power);
    OpenPage();
    EXPECT_TRUE(IsShown(In(EnumCard::Power, "upgradeArrow")));
    EXPECT_FALSE(IsShown(In(EnumCard::Health, "upgradeArrow")));
    EXPECT_EQ(TextAt(In(EnumCard::Health, "cardCollectText")), fmt::format("{}/{}", needed - 1, needed));

    Tap(In(EnumCard::Power, "cardSkillBtn"));
    Tap("upgradeBtn");
    EXPECT_FALSE(IsInteractable("upgradeBtn"));
    EXPECT_EQ(TextAt("activeCards/levelText"), "Level 10");
    EXPECT_EQ(TextAt(In(EnumCard::Power, "cardCollectText")), "max.");
    EXPECT_EQ(Playtest::Require(In(EnumCard::Power, "cardCollectSlider")).GetComponent<Slider>()->Value(), 0);
    EXPECT_FALSE(IsShown(In(EnumCard::Power, "upgradeArrow")));
    Restart();
    EXPECT_EQ(Cards::Collected(1), (Data::CollectedCard{false, 10, needed + 1}));
}

TEST_F(CardsTest, TheDescriptionShowsTwoDecimalsOrNone) {
    StartWith(0);
    Give(EnumCard::HealthRegen, 1, 2);
    OpenPage();
    Tap(In(EnumCard::HealthRegen, "cardSkillBtn"));
    // The value at level 1 is whole and is shown without decimals; level 2 below needs both.
    EXPECT_TRUE(TextAt("skillDesc").find("<color=#32ff00>1</color>") != std::string::npos) << TextAt("skillDesc");
    Tap("upgradeBtn");
    EXPECT_TRUE(TextAt("skillDesc").find("<color=#32ff00>1.25</color>") != std::string::npos) << TextAt("skillDesc");
}

TEST(CardPopupTest, GrowsWithTheCharactersOfTheDescriptionNotItsBytes) {
    // The steps lie between 54 and 55 and between 89 and 90 characters. The two Chinese characters
    // take six bytes in UTF-8, so counting bytes would make 54 characters 58 and give 750 instead
    // of 716.
    for (const auto& [length, height] : {std::pair{54, 716.0f}, {55, 750.0f}, {89, 750.0f}, {90, 845.0f}}) {
        const std::string description = "卡牌" + std::string(static_cast<std::size_t>(length - 2), 'x');
        EXPECT_EQ(UICardSkillDetailPopupForm::PopupHeightFor(description), height) << length;
    }
}

TEST_F(CardsTest, ACardCountsInBattleOnceEquippedAndAtItsLevel) {
    StartWith(0);
    Give(EnumCard::Power, 1, 2);
    // The first Restart applies what the test has changed since the last battle, and the second
    // leaves the battle so that the page can be opened again.
    const auto attackAfterRestart = [this] {
        Restart();
        StartRun();
        const float attack = Ours().Snapshot().front()->UnitData().Attack;
        Restart();
        return attack;
    };
    // The card is owned here but not equipped, so this is the attack without any effect.
    const float plain = attackAfterRestart();
    OpenPage();
    Tap(In(EnumCard::Power, "cardSkillBtn"));
    Tap("upgradeBtn");
    Tap("equipBtn");
    EXPECT_FLOAT_EQ(attackAfterRestart(), plain * Data::Cards().GetCardEffectValue(1, 2));
}

TEST_F(CardsTest, ABoughtSlotBringsASecondCardIntoBattle) {
    StartWith(50);
    StartRun();
    // A copy, because Restart ends the battle this unit belongs to.
    const BattlingUnit plain = Ours().Snapshot().front()->UnitData();
    Restart();

    Give(EnumCard::Power, 1, 1);
    Give(EnumCard::Health, 1, 1);
    OpenPage();
    // Without the second slot, Health would only bring up the notice about full slots.
    Tap("unlockBtn");
    for (const EnumCard card : {EnumCard::Power, EnumCard::Health}) {
        Tap(In(card, "cardSkillBtn"));
        Tap("equipBtn");
    }
    Restart();
    Tap("battle_btn");
    const BattlingUnit& unit = Ours().Snapshot().front()->UnitData();
    EXPECT_GT(unit.Attack, plain.Attack);
    EXPECT_GT(unit.MaxHealth, plain.MaxHealth);
}

TEST_F(CardsTest, EveryCardReadsWholeInBothLanguages) {
    for (const bool chinese : {false, true}) {
        StartWith(0, {.chinese = chinese});
        for (const Data::CardData* card : Data::Cards().GetAllCardData())
            Give(static_cast<EnumCard>(card->Id), card->MaxLevel(), 0);
        OpenPage();
        for (const Data::CardData* card : Data::Cards().GetAllCardData()) {
            Cards::OpenDetail(card->Id);
            Wait(0.1);
            ExpectEveryTextFits();
            Tap("closeBtn");
        }
    }
}

} // namespace
} // namespace Orbek
