#include "screens/rewards/FlyIn.h"

#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using FlyInTest = GameTest;
using testing::ElementsAre;

TEST_F(FlyInTest, TheCounterHoldsTheOldTotalUntilTheLastIcon) {
    Start({.profile = R"({"coinNum": {"bi": "500", "f": 500}})"});
    EventRecorder<ItemUIChangeEventArgs2> steps(GameEntry::Event());
    PlayFlyCoinAnim(100, 6, ItemType::COIN);
    Wait(1.42);
    EXPECT_EQ(TextAt("coin_anim_num"), "400");
    EXPECT_FALSE(IsShown("UIMainForm/coin"));
    Wait(0.1);
    EXPECT_EQ(TextAt("UIMainForm/coin_num"), "500");
    EXPECT_FALSE(IsOpen(EnumUIForm::UIItemsFlyForm));

    std::vector<float> counts;
    for (const auto& step : steps.events)
        counts.push_back(step.ToItemCount.f);
    // The 0 comes first, then one total per icon: 100 / 6 is rounded up to 17, and the last icon
    // brings the remaining 15.
    EXPECT_THAT(counts, ElementsAre(0, 417, 434, 451, 468, 485, 500));
}

TEST_F(FlyInTest, TheCounterComesBackHoweverSmallTheStep) {
    Start({.profile = R"({"coinNum": {"bi": "1000000000", "f": 1e9}})"});
    // Near 1e9 a float moves in steps of 64, so adding 17 changes nothing; the real counter must
    // come back even when the number never moves.
    for (const int coins : {0, 100}) {
        PlayFlyCoinAnim(coins, 6, ItemType::COIN);
        Wait(1.6);
        EXPECT_FALSE(IsShown("coin_anim")) << coins;
    }
}

TEST_F(FlyInTest, IconsLandOnTheCounterOfTheirCurrency) {
    Start({.size = {1080, 2400}});
    for (const auto& [type, counter] :
         {std::pair(ItemType::COIN, "coin_icon"), std::pair(ItemType::GEM, "gem_icon"),
          std::pair(ItemType::ADTICKET, "ad_ticket_icon"), std::pair(ItemType::DUNGEONKEY, "key_icon")}) {
        Vec2 landed{};
        // The callback runs on arrival, so it catches the single icon where it lands.
        PlayFlyIn(
            type, [&] { landed = Playtest::Require("ItemRoot/Item").WorldPosition(); }, 1);
        Wait(1.3);
        const Vec2 goal = Playtest::Require(std::string("UIMainForm/") + counter).WorldPosition();
        EXPECT_LT(glm::distance(landed, goal), 1) << counter;
    }
}

TEST_F(FlyInTest, EveryTrackEndsAndReportsItsOwnNumberOfArrivals) {
    Start();
    using enum UIItemsFlyParam::FlyTrackType;
    for (const auto& [track, expected] :
         {std::pair(PointExplosion_PointBack, 8), std::pair(PointToPoint, 0), std::pair(SceneDropCoin, 1)}) {
        int arrivals = 0;
        UIExtension::OpenUIForm(EnumUIForm::UIItemsFlyForm,
                                UIItemsFlyParam::Create(ItemType::GEM, track, 8, [&] { ++arrivals; }, {Vec3(0.0f)}));
        Wait(0.4);
        // The count stays at 8 on each pass, so icons do not pile up from one flight to the next.
        EXPECT_EQ(Playtest::Require("ItemRoot").ChildCount(), 8) << "the icons are used again";
        // The flight must not block the buttons beneath it.
        EXPECT_TRUE(Playtest::Widget("battle_btn")->reachable);
        Wait(1.3);
        EXPECT_EQ(arrivals, expected);
        EXPECT_FALSE(IsOpen(EnumUIForm::UIItemsFlyForm));
    }
}

} // namespace
} // namespace Orbek
