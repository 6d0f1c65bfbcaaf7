/*
 * Follows a rewarded advert from the offer to the grant, including tickets, early closing and
 * failures to show or load. Offer makes the request with a callback that counts grants,
 * LocalAdverts plays the break or fails as its flags say, and the journals show which events were
 * reported on the way. The break stops the game's scaled time, so its countdown and the loading
 * retries must run without it.
 */
#include "core/events/PlayerEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "services/adverts/AdvertReward.h"
#include "services/adverts/RewardVideoAd.h"
#include "services/backends/LocalAdverts.h"
#include "services/backends/LocalAnalytics.h"
#include "services/backends/LocalAttribution.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/Journal.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using testing::ElementsAre;

/// A deployment's own ad unit, which must not reach a log line, since every line is uploaded.
constexpr std::string_view AdUnit = "5f3e0c9a7b1d2468";

struct AdvertTest : GameTest {
    // The doubled braces become single ones in fmt, so only the inner pair is replaced by AdUnit.
    void SetUp() override { Start({.config = fmt::format(R"({{"adUnitId": "{}"}})", AdUnit)}); }

    static LocalAdverts& Provider() { return *Scene::FindComponent<LocalAdverts>(); }
    void Offer() {
        OfferAdvertReward(
            {.shopRow = EnumShop::Gems20, .offeredWhile = Lifetime::Forever(), .grant = [this] { ++grants; }});
    }
    std::vector<std::string> Reported() const { return JournalEvents(folder / LocalAnalytics::JournalFile, "Ad_"); }

    int grants = 0;
};

TEST_F(AdvertTest, ABreakHoldsTheGameTakesAllInputAndPaysOnceAtItsEnd) {
    Offer();
    Wait(4.5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextAt("AdvertBreak/countdown_text"), "1");
    EXPECT_EQ(game->Touch({375, 1300}), "Launcher/UI/AdvertBreak");
    EXPECT_EQ(grants, 0);

    Wait(0.6);
    EXPECT_FALSE(IsShown("AdvertBreak"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Reported(), ElementsAre("Ad_Click_Event", "Ad_Reward_Event", "Ad_Success_Event"));
    EXPECT_THAT(JournalEvents(folder / LocalAttribution::JournalFile), ElementsAre("session", "rv_finish"));
    // A second reward signal after the break has paid must not run the callback again.
    Provider().rewardReceived.Emit({});
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(RewardVideoAd::Instance().IsRewardedAdReadyOk());
    EXPECT_FALSE(log.Contains(AdUnit));
}

TEST_F(AdvertTest, ClosingEarlyPaysNothingAndLeavesAPausedGamePaused) {
    // The scale is 0 before the offer, so the break must put back the value it found, not simply
    // 1.
    Time::SetScale(0);
    Offer();
    Wait(1);
    Tap("AdvertBreak/close_btn");
    Wait(6);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Reported(), ElementsAre("Ad_Click_Event"));
}

TEST_F(AdvertTest, ATicketReplacesTheAdvert) {
    Player().AddTicketSkipAd(1);
    Offer();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Player().GetSkipAdTicketCount(), 0);
    EXPECT_FALSE(IsShown("AdvertBreak"));
    EXPECT_THAT(Reported(), ElementsAre("Ad_Skip_Ticket_Event"));
}

TEST_F(AdvertTest, FailuresAreReportedAndLoadingIsRetriedEverMoreSlowly) {
    // Retries go on while a popup holds the battle still.
    Time::SetScale(0);
    std::vector<long> failedAt;
    const double start = Time::UnscaledElapsed();
    Provider().loadFailed.Connect(Lifetime::Forever(), [&](const AdvertError&) {
        failedAt.push_back(std::lround(Time::UnscaledElapsed() - start));
    });
    Provider().failDisplay = Provider().failLoading = true;
    Offer();
    Wait(1);
    // The first offer fails to display; by now no advert is loaded, so this one ends in
    // Ad_Not_Ready_Event.
    Offer();
    Wait(200);
    EXPECT_EQ(grants, 0);
    EXPECT_THAT(Reported(), ElementsAre("Ad_Click_Event", "Ad_Fail_Event", "Ad_Click_Event", "Ad_Not_Ready_Event"));
    // The gaps double from 2 to 64 seconds and then stay there: 62 + 64 = 126, 126 + 64 = 190. The
    // next failure would come at 254, after the wait is over.
    EXPECT_THAT(failedAt, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    Provider().failLoading = false;
    ASSERT_TRUE(game->WaitUntil([] { return RewardVideoAd::Instance().IsRewardedAdReadyOk(); }, 64));
    Provider().failLoading = true;
    failedAt.clear();
    Offer();
    Wait(3);
    // With the delay reset, failures fall at 0 and 2 seconds, both within the 3 waited; a delay
    // still at 64 would give only one.
    EXPECT_EQ(failedAt.size(), 2u) << "a success must reset the delay";
}

TEST_F(AdvertTest, WithNoAdvertReadyTheScreensAreToldAndTheCallbackIsDropped) {
    Provider().failDisplay = Provider().failLoading = true;
    Offer();
    Wait(1);

    EventRecorder<ShowAdNotReadyEventArgs> notices(GameEntry::Event());
    std::optional<bool> ready;
    RewardVideoAd::Instance().ShowAutoAd([&](bool) { ++grants; }, "gems", 14, [&](bool isReady) { ready = isReady; });
    Provider().rewardReceived.Emit({});
    game->Tick();
    // The optional starts empty, so this also fails if the callback is not called at all.
    EXPECT_EQ(ready, false);
    EXPECT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(grants, 0);
}

} // namespace
} // namespace Orbek
