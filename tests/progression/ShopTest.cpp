/*
 * Claims the shop's free gems and tickets, lets the clock run and checks which button each block
 * shows. A claim changes the profile at once, but the counters on screen follow only after the
 * items have flown in, so tests wait FlyInSeconds before reading those. Open starts a new game on
 * the shop page, Reopen builds the page again within the same game, and Restart checks what was
 * saved.
 */
#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "engine/ui/ScrollView.h"
#include "services/backends/LocalAdverts.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace Orbek {
namespace {

constexpr double Minute = 60;
constexpr double Day = 24 * 60 * Minute;
// Long enough for the flying items to land.
constexpr double FlyInSeconds = 2;

class ShopTest : public GameTest {
protected:
    void Open(const GameSetup& setup = {}) {
        Start(setup);
        Tap("shop_toggle");
    }
    void Reopen() {
        // Passing through another tab makes the shop page read the profile again.
        Tap("battle_toggle");
        Tap("shop_toggle");
    }
    void WatchAdvert() {
        Tap("gemContent/adBtn");
        Wait(LocalAdverts::BreakSeconds + 1);
    }
    // The ticket comes last: claimed earlier, it would pay for one of the adverts and be gone.
    void ClaimEverything() {
        Tap("gemContent/freeBtn");
        WatchAdvert();
        WatchAdvert();
        Tap("adTicketContent/freeBtn");
    }

    /// The one button that a block shows.
    static std::string ButtonOf(const std::string& block) {
        // The names are joined, so two buttons showing at once give a text that matches neither,
        // and none gives an empty one.
        std::string shown;
        for (const char* button : {"freeBtn", "adBtn", "buyBtn"})
            if (IsShown(block + "/" + button))
                shown += button;
        return shown;
    }
};

TEST_F(ShopTest, GemsComeOnceFreeAndTwiceForAnAdvert) {
    Open();
    Tap("gemContent/freeBtn");
    EXPECT_EQ(Profile().gem, 20);
    Wait(FlyInSeconds);
    EXPECT_EQ(TextAt("gem_num"), "20");

    // Each advert adds another 20 gems: 20, 40, 60. After the second, the block falls back to a
    // buy button that can't be pressed until the next date.
    for (const char* left : {"2/2", "1/2"}) {
        EXPECT_EQ(ButtonOf("gemContent"), "adBtn");
        EXPECT_EQ(TextAt("gemContent/adText"), left);
        WatchAdvert();
    }
    EXPECT_EQ(Profile().gem, 60);
    EXPECT_EQ(ButtonOf("gemContent"), "buyBtn");
    EXPECT_FALSE(IsInteractable("gemContent/buyBtn"));
    EXPECT_EQ(TextAt("gemContent/countDownText"), "Back tomorrow");
}

TEST_F(ShopTest, TheFreeTicketPaysForAnAdvertOnceItHasFlownIn) {
    Open();
    Tap("gemContent/freeBtn");
    Wait(FlyInSeconds);
    Tap("adTicketContent/freeBtn");
    EXPECT_EQ(ButtonOf("adTicketContent"), "buyBtn");
    // The ticket is claimed but still in flight, so the advert button must keep its advert icon
    // until the landing.
    EXPECT_TRUE(IsShown("gemContent/adIcon"));
    Wait(FlyInSeconds);
    EXPECT_TRUE(IsShown("gemContent/adTicketIcon"));
    EXPECT_EQ(TextAt("ad_ticket_num"), "1");

    Tap("gemContent/adBtn");
    // The ticket replaces the advert, so no break opens and the gems are there immediately: 20
    // free and 20 for the advert claim.
    EXPECT_FALSE(IsShown("AdvertBreak"));
    EXPECT_EQ(Profile().gem, 40);
    EXPECT_EQ(Profile().ticketSkipAd, 0);
    EXPECT_TRUE(IsShown("gemContent/adIcon"));
}

TEST_F(ShopTest, AFlyInCountsTheLastTwentyGemsWhateverFliesAndOutlivesThePage) {
    Open({.profile = R"({"gem": 100})"});
    // Has to listen before the tap, or the first arrivals could be missed.
    const EventRecorder<ItemUIChangeEventArgs> arrivals(GameEntry::Event());
    Tap("adTicketContent/freeBtn");
    // Leaves the page while the items are still in the air.
    Tap("battle_toggle");
    Wait(FlyInSeconds);
    std::vector<std::int64_t> counts;
    for (const auto& arrival : arrivals.events)
        counts.push_back(arrival.ToItemCount);
    // Only a ticket was claimed, yet the gem counter runs from 80 up to the unchanged 100 in steps
    // of four and then reports 100 once more.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{84, 88, 92, 96, 100, 100}));
    EXPECT_EQ(TextAt("ad_ticket_num"), "1");
    EXPECT_EQ(TextAt("gem_num"), "100");
}

TEST_F(ShopTest, AnAdvertCutShortGivesNothingAndUsesNoClaim) {
    Open();
    Tap("gemContent/freeBtn");
    Tap("gemContent/adBtn");
    Wait(1);
    Tap("AdvertBreak/close_btn");
    // Waits past the moment when the advert would have ended by itself, so that a late reward
    // would be noticed.
    Wait(LocalAdverts::BreakSeconds);
    EXPECT_EQ(Profile().gem, 20);
    EXPECT_EQ(TextAt("gemContent/adText"), "2/2");
}

TEST_F(ShopTest, AClaimIsSavedTogetherWithItsCounter) {
    // Each case ends with the claim under test, so that its save is the last one.
    const struct {
        std::vector<std::string> taps;
        int gems, tickets, advertsLeft;
        std::string ticketButton;
    } cases[] = {
        // The advert is paid with the ticket.
        {{"gemContent/freeBtn", "gemContent/adBtn"}, 40, 0, 1, "freeBtn"},
        {{"adTicketContent/freeBtn"}, 0, 2, 2, "buyBtn"},
    };
    for (const auto& [taps, gems, tickets, advertsLeft, ticketButton] : cases) {
        SCOPED_TRACE(taps.back());
        Open({.profile = R"({"ticketSkipAd": 1})"});
        for (const std::string& tap : taps)
            Tap(tap);

        // What a game that is killed now would find: closing it properly saves again.
        Player().LoadData();
        Reopen();
        EXPECT_EQ(Profile().gem, gems);
        EXPECT_EQ(Profile().ticketSkipAd, tickets);
        EXPECT_EQ(Profile().shopCountAndTime[EnumShop::Gems20].ViewAdCount, advertsLeft);
        EXPECT_EQ(ButtonOf("adTicketContent"), ticketButton);
    }
}

TEST_F(ShopTest, ClaimsComeBackWithANewDateAndNotWithARestart) {
    // 00:01 plus a day less five minutes is 23:56 on the same date, so nothing returns although
    // almost a day has passed, while five minutes over midnight renew everything. The last two
    // cases land on 1 April and on 10 March a year later, where comparing only the day, or the day
    // and month, would see no change.
    const struct {
        const char* start;
        double later;
        bool isRenewed;
    } cases[] = {
        {"2026-03-10T00:01:00", Day - 5 * Minute, false},
        {"2026-03-10T23:55:00", 5 * Minute, true},
        {"2026-03-31T23:55:00", 5 * Minute, true},
        // A new profile's stamps lie on a first of the month too.
        {"2026-03-01T12:00:00", 31 * Day, true},
        {"2026-03-10T12:00:00", 365 * Day, true},
    };
    for (const auto& [start, later, isRenewed] : cases) {
        SCOPED_TRACE(start);
        Open({.profile = "{}", .now = start});
        ClaimEverything();
        // The clock moves before the restart, so the new date is first met by a freshly loaded
        // game.
        game->MoveClock(later);
        Restart();
        Tap("shop_toggle");
        EXPECT_EQ(ButtonOf("gemContent"), isRenewed ? "freeBtn" : "buyBtn");
        EXPECT_EQ(ButtonOf("adTicketContent"), isRenewed ? "freeBtn" : "buyBtn");
        EXPECT_EQ(Profile().shopCountAndTime[EnumShop::Gems20].ViewAdCount, isRenewed ? 2 : 0);
    }
}

TEST_F(ShopTest, AGemShortageOpensTheShopAtTheGems) {
    Start();
    GameEntry::Event().Fire<PlayerGemsShortageEventArgs>(this);
    Wait(0.5);
    // The request is used up once the shop has opened.
    EXPECT_FALSE(Player().isGem);
    // A normalized position of 1 is the top of the list.
    EXPECT_EQ(Playtest::Require("UIShopForm/ScrollView").GetComponent<ScrollView>()->NormalizedPosition(), 1);
    Tap("gemContent/freeBtn");
}

TEST_F(ShopTest, EveryTextFitsInBothLanguages) {
    for (const bool chinese : {false, true}) {
        Open({.profile = "{}", .chinese = chinese});
        ExpectEveryTextFits();
        // Claiming swaps buttons and brings up other texts, so the fit is checked before and
        // after.
        Tap("gemContent/freeBtn");
        Tap("adTicketContent/freeBtn");
        ExpectEveryTextFits();
    }
}

} // namespace
} // namespace Orbek
