/*
 * Taps through the tab pages and compares what they report with exact, ordered lists. Reports
 * remembers how long the analytics journal is, performs the taps and turns only the new lines into
 * text, while LastAction reads the newest entry of the second service's journal. Each test starts
 * from the same profile, so an event too many, missing or out of order makes its comparison fail.
 */
#include "data/balance/NumericalValueUtility.h"
#include "progression/cards/Cards.h"
#include "services/backends/LocalActions.h"
#include "services/backends/LocalAnalytics.h"
#include "support/GameTest.h"
#include "support/Journal.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// What the tab pages tell the two analytics services.
class PageReportsTest : public GameTest {
protected:
    void SetUp() override {
        // The amounts cover what the tests buy: 50 gems for the card slot and 20 for one draw, and
        // 10 red bottles for the first research step.
        Start({.profile = R"({"battleCountNum": 3, "currentHighestEpisode": 2, "gem": 70, "redBottleNum": 10,
                              "unlockRewardInfo": {"1": true, "2": true}})"});
    }

    /// Each event that the taps cause, as its name and its values.
    std::vector<std::string> Reports(std::initializer_list<const char*> taps) {
        // Lines written before the taps, such as those from starting the game, are left out this
        // way.
        const std::size_t before = ReadJournal(folder / LocalAnalytics::JournalFile).size();
        for (const char* path : taps)
            Tap(path);
        const auto journal = ReadJournal(folder / LocalAnalytics::JournalFile);
        std::vector<std::string> reports;
        for (const auto& line : std::span(journal).subspan(before)) {
            // Text is added bare and other values as JSON, so a level appears as "Health 1"
            // without quotes around the name.
            std::string& report = reports.emplace_back(line["event"].get<std::string>());
            for (const auto& value : line["properties"])
                report += ' ' + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        return reports;
    }
    std::string LastAction() {
        // Needs at least one entry in the journal, so call it after a page has been opened.
        return ReadJournal(folder / LocalActions::JournalFile).back()["properties"]["action_name"];
    }
};

TEST_F(PageReportsTest, TheWorkshopReportsCategoriesAndLevels) {
    // Exactly the price of the first upgrade. It is added before Reports takes its mark, so the
    // gift itself isn't listed.
    Player().AddCoin(BIorF(NumericalValueUtility::WorkshopAttrCost(1)), "Test");
    // Three taps give four events, because the upgrade reports the coins spent and then the new
    // level. The price is matched only by its ending, so the balance can change.
    EXPECT_THAT(Reports({"upgrade_toggle", "defense_toggle", "attribute_upgrade_btn"}),
                ElementsAre("Open_Label_Page_Event WorkShopToggle", "Open_Label_Page_Event WorkShopDefenseToggle",
                            EndsWith(" workShopUpgradeHealth"), "Work_Shop_Upgrade_Event Health 1"));
    EXPECT_EQ(LastAction(), "Open_UpgradeForm");
}

TEST_F(PageReportsTest, TheCardPageReportsSlotsUpgradesAndDraws) {
    // Level 1 with as many cards as level 2 asks for, so the upgrade tap succeeds and reports
    // level 2.
    Cards::Collected(1) = {false, 1, Data::Cards().GetCardLevelData(2)->CardNum};
    EXPECT_THAT(
        Reports({"card_skill_toggle", "unlockBtn", "ownedCards/cardSkillBtn", "upgradeBtn", "closeBtn", "oneBtn"}),
        ElementsAre("Open_Label_Page_Event CardSkillToggle", EndsWith(" -50 UnlockCardSkillSlot"),
                    "Unlock_Card_Slot_Event 2", "Card_Upgrade_Event Whetstone 2", EndsWith(" -20 UnlockOneCardSkill"),
                    StartsWith("Card_Summon_Event draw one times [")));
    EXPECT_EQ(LastAction(), "Open_CardSkillForm");
}

TEST_F(PageReportsTest, TheDungeonTabReportsItsPagesAndResearch) {
    EXPECT_THAT(Reports({"dungeon_toggle", "research_toggle", "upgrade_btn", "unit_2"}),
                ElementsAre("Open_Label_Page_Event DungeonToggle", "Open_Label_Page_Event researchPage",
                            EndsWith(" -10 UpgradeKeen Sword"), "Research_Upgrade_Event Warrior Keen Sword 1",
                            "Open_Label_Page_Event researchPageArcher"));
    EXPECT_EQ(LastAction(), "Open_DengeonsForm_Research");
    // The earlier taps have been checked already, so only the last event of this switch matters.
    EXPECT_EQ(Reports({"event_toggle"}).back(), "Open_Label_Page_Event DungeonEventPage");
}

TEST_F(PageReportsTest, TheShopReportsRenewalsAndClaims) {
    // The first visit with this profile renews the three free offers, and each renewal is reported
    // before the claim.
    EXPECT_THAT(Reports({"shop_toggle", "gemContent/freeBtn"}),
                ElementsAre("Open_Label_Page_Event ShopToggle", "Shop_Item_Refresh_Event FreeGems20",
                            "Shop_Item_Refresh_Event AdFreeGems20", "Shop_Item_Refresh_Event FreeAdTicket1",
                            EndsWith(" 20 ShopAddGem")));
    EXPECT_EQ(LastAction(), "Open_ShopForm");
}

} // namespace
} // namespace Orbek
