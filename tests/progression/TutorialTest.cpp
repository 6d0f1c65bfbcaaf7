/*
 * Follows the tutorial's finger and the mask with its hole through all steps, and covers
 * dismissal, cancelling, resizing and invalid targets. A page asks for a finger by an event that
 * names a widget and a step; after a short delay the mask shows with the hole over that widget,
 * and the step stays pending until it is followed or dismissed. Follow and Dismiss are the two
 * ways on and both check the hole first. Steps build on battles played and on currency, so the
 * order of runs within a test matters.
 */
#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "playtest/NodePath.h"
#include "progression/tutorial/GuideHollowOut.h"
#include "progression/tutorial/HollowOutRoom.h"
#include "services/backends/LocalAnalytics.h"
#include "support/BattleTest.h"
#include "support/Journal.h"

namespace Orbek {
namespace {

constexpr std::string_view Mask = "UIGuideForm/mask";
// A point at the very edge of the screen, away from the widgets that the hole is placed on here.
constexpr Vec2 Corner{4, 4};

class TutorialTest : public BattleTest {
protected:
    static bool IsPending(GuideStep step) { return Player().CheckGuideShouldBeShow(step); }

    static void ExpectHoleOn(std::string_view path) {
        ASSERT_TRUE(IsShown(Mask)) << path;
        const Node& mask = Playtest::Require(Mask);
        // The hole is kept in the mask's own space and has to be turned into screen space before
        // it can be compared with the widget.
        const Rect hole = mask.WorldTransform().Bounds(*mask.GetComponent<GuideHollowOut>()->Hole());
        const Rect widget = UISystem::ScreenRectOf(Playtest::Require(path));
        // Adding the distances of both corners checks position and size together, to within one
        // pixel.
        EXPECT_LT(glm::distance(hole.min, widget.min) + glm::distance(hole.max, widget.max), 1) << path;
    }
    void ExpectFingerOn(std::string_view path) {
        // The finger appears only after a delay, and this wait outlasts it.
        Wait(0.6);
        ExpectHoleOn(path);
        EXPECT_TRUE(IsShown("finger_skeleton"));
    }
    /// Taps where the finger points.
    void Follow(std::string_view path) {
        ExpectFingerOn(path);
        // Tap returns the path of the node that was hit. It must not be the mask, or the hole
        // would not have let the touch through.
        EXPECT_NE(game->Tap(path), UniquePathOf(Playtest::Require(Mask)));
        Wait(0.1);
    }
    void Dismiss(GuideStep step, std::string_view path) {
        ExpectFingerOn(path);
        EXPECT_TRUE(IsPending(step));
        // A raw touch lands wherever it is aimed; Corner lies outside the hole and so hits the
        // mask.
        game->Touch(Corner);
        ExpectDone(step);
    }
    void ExpectDone(GuideStep step) {
        Wait(0.15);
        EXPECT_FALSE(IsPending(step));
        EXPECT_FALSE(IsShown("finger_skeleton")) << static_cast<int>(step);
    }

    /// Only a run that has won something counts as a battle played.
    void GiveUpRun() {
        Wait(0.5);
        // One wave won makes this run count, which the steps that wait for a number of battles
        // rely on.
        KillAll(Enemies());
        Wait(0.5);
        Tap("pause_btn");
        Wait(0.4);
        Tap("end_battle_btn");
        // Both outcomes are accepted: if no settlement appears within the limit, there is nothing
        // to leave.
        if (WaitForForm(EnumUIForm::UISettlementForm, 1))
            LeaveSettlement();
    }
    void PlayRun() {
        Tap("battle_btn");
        GiveUpRun();
    }
    void Point(std::string_view path, GuideStep step) {
        // Asks for a finger the way a page does, so that a test can choose target and step freely.
        Fire<ShowGuidePrintFingerEventArgs>(Playtest::Require(path), step);
    }

    /// The steps that the analytics were told of, without repeats.
    std::vector<std::string> ReportedSteps() {
        std::vector<std::string> steps;
        for (const auto& line : ReadJournal(folder / LocalAnalytics::JournalFile))
            if (line["event"] == "Beginner_Guidance_Event")
                steps.push_back(line["properties"]["guide_Step_Name"]);
        // Only neighbouring repeats are removed, so a step that came back after another one would
        // still be listed twice.
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        return steps;
    }
};

TEST_F(TutorialTest, LeadsANewPlayerThroughAllSixSteps) {
    Start({.skipTutorial = false});
    Follow("battle_btn");
    Follow("UnitUpgradeInfo");
    ExpectDone(GuideStep::SummonUnit);
    // Together with the two calls of PlayRun below, this makes the three battles after which the
    // card step appears.
    GiveUpRun();

    Follow("upgrade_toggle/Background");
    ExpectDone(GuideStep::UpgradeUnlock);
    // Takes the reward for the unlocked page, which would otherwise lie over the next taps.
    Tap("claim_btn");
    Tap("battle_toggle");
    PlayRun();
    PlayRun();

    Follow("card_skill_toggle/Background");
    Tap("claim_btn");
    Follow("oneBtn");
    ExpectDone(GuideStep::CardSkillUnlock);
    Wait(2);
    Tap("UIBlindboxCardSkillForm/close_btn");
    Tap("battle_toggle");
    // Set by hand instead of being won; the run that follows brings the player back to a page that
    // takes notice of it.
    Profile().currentHighestEpisode = 2;
    PlayRun();

    Follow("dungeon_toggle/Background");
    Follow("dungeon_event_enter_btn");
    ExpectDone(GuideStep::DungeonUnlock);
    Tap("normal_enter_battle_btn");
    // Exactly the price of the first research entry, without which the last step isn't offered.
    Player().AddRedBottle(10, "Test");
    GiveUpRun();

    Follow("research_toggle");
    Follow("UIUnitUpgradeArea1/upgrade_btn");
    ExpectDone(GuideStep::ResearchShow);

    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"Battle", "SummonUnit", "UpgradeUnlock", "CardSkillUnlock",
                                                         "DungeonUnlock", "ResearchShow"}));
    Restart();
    // Every stored step must still count as done after loading, with no finger coming back.
    for (const auto& [step, isDone] : Profile().GuideInfo)
        ExpectDone(step);
}

TEST_F(TutorialTest, ATapOutsideDismissesEachStepUnreported) {
    Start({.skipTutorial = false});
    Dismiss(GuideStep::Battle, "battle_btn");
    Tap("battle_btn");
    Dismiss(GuideStep::SummonUnit, "UnitUpgradeInfo");
    GiveUpRun();
    Dismiss(GuideStep::UpgradeUnlock, "upgrade_toggle/Background");
    PlayRun();
    PlayRun();
    Dismiss(GuideStep::CardSkillUnlock, "card_skill_toggle/Background");
    Profile().currentHighestEpisode = 2;
    PlayRun();
    Dismiss(GuideStep::DungeonUnlock, "dungeon_toggle/Background");
    Player().AddRedBottle(10, "Test");
    Tap("dungeon_toggle");
    Dismiss(GuideStep::ResearchShow, "research_toggle");
    // Dismissing completes a step for the player but sends nothing to the analytics.
    EXPECT_TRUE(ReportedSteps().empty());
}

TEST_F(TutorialTest, TheDungeonFingerSurvivesTheClosingOfThePageBefore) {
    Start({.profile =
               R"({"battleCountNum": 3, "currentHighestEpisode": 2, "unlockRewardInfo": {"1": true, "2": true}})"});
    for (const char* tab : {"upgrade_toggle", "card_skill_toggle", "shop_toggle", "battle_toggle"}) {
        Tap(tab);
        // The previous pass has completed the step, so it is made pending again before the tab
        // opens.
        Profile().GuideInfo[GuideStep::DungeonUnlock] = false;
        // The page being left closes around the time the new one asks for its finger, and its
        // closing must not take that finger away.
        Tap("dungeon_toggle");
        Dismiss(GuideStep::DungeonUnlock, "dungeon_event_enter_btn");
    }
}

TEST_F(TutorialTest, AHideCancelsAShowThatStillWaits) {
    Start();
    // A hide that comes before any show must not cancel the one that follows.
    Fire<HideGuidePrintFingerEventArgs>();
    Point("battle_btn", GuideStep::Battle);
    // Three ticks are shorter than the delay, so the request is still waiting when the hide
    // arrives.
    Ticks(3);
    Fire<HideGuidePrintFingerEventArgs>();
    Wait(0.5);
    EXPECT_FALSE(IsShown(Mask));
    // The step is reported when it is requested, even though its mask never appears.
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"0", "Battle"}));
}

TEST_F(TutorialTest, TheMaskGoesWithTheScreenOfItsWidgetAndTheStepStaysPending) {
    Start({.skipTutorial = false});
    Follow("battle_btn");
    ExpectFingerOn("UnitUpgradeInfo");
    // Nothing has been won yet, so the lost run leads straight back to the prepare screen. The
    // summoning step was neither followed nor dismissed and must return in the next battle.
    KillAll(Ours());
    ASSERT_TRUE(WaitForForm(EnumUIForm::UIBattlePrepareForm));
    Wait(0.5);
    EXPECT_FALSE(IsShown(Mask));
    Tap("battle_btn");
    ExpectFingerOn("UnitUpgradeInfo");
}

TEST_F(TutorialTest, TheMaskOfAFinishedStepCanBeTappedAway) {
    Start();
    // With the default setup this step is already done, but a direct request still shows it.
    Point("battle_btn", GuideStep::Battle);
    ExpectFingerOn("battle_btn");
    game->Touch(Corner);
    // A single tick must be enough for the mask to go.
    Ticks(1);
    EXPECT_FALSE(IsShown(Mask));
}

TEST_F(TutorialTest, TheHoleFollowsItsWidgetAndCanBeClosedToTaps) {
    Start({.skipTutorial = false});
    ExpectFingerOn("battle_btn");
    // Changes the layout while the mask is showing; hole, frame and finger all have to move along
    // with the button.
    game->Resize({1080, 2400});
    Ticks(2);
    ExpectHoleOn("battle_btn");
    const Vec2 widget = UISystem::ScreenRectOf(Playtest::Require("battle_btn")).Center();
    EXPECT_LT(glm::distance(UISystem::ScreenRectOf(Playtest::Require("hole_frame")).Center(), widget), 1);
    EXPECT_LT(glm::distance(Playtest::Require("finger_skeleton").WorldPosition(), widget), 1);

    // The mask now also catches touches inside the hole. The tap still completes the step, but the
    // button beneath never gets it, so no battle starts.
    Playtest::Require(Mask).GetComponent<GuideHollowOut>()->alwaysFilter = true;
    game->Tap("battle_btn");
    ExpectDone(GuideStep::Battle);
    EXPECT_EQ(Battle().State(), BattleState::Stop);
}

TEST_F(TutorialTest, ATargetThatIsNoWidgetShowsNothing) {
    Start();
    // The node exists, so looking it up succeeds, but it has no place on the screen for a hole.
    // The request must end in a log entry and no mask.
    Point("GameCamera", GuideStep::Battle);
    Wait(0.5);
    EXPECT_TRUE(log.Contains("空数据错误"));
    EXPECT_FALSE(IsShown(Mask));
}

TEST_F(TutorialTest, TheAdvertNoticeLastsOneSecondFromTheFirstRequest) {
    Start();
    // The notice is checked 0.45 and 0.9 seconds after the first request and must be gone at 1.1.
    // Had the second request started the time anew, it would last until 1.45.
    for (int request = 0; request < 2; ++request) {
        Fire<ShowAdNotReadyEventArgs>();
        Wait(0.45);
        EXPECT_TRUE(IsShown("UIGuideForm/ad_not_ready"));
    }
    Wait(0.2);
    EXPECT_FALSE(IsShown("UIGuideForm/ad_not_ready"));
}

TEST_F(TutorialTest, ARoomMaskShowsAnObjectOfTheWorldAndCatchesEveryTap) {
    Start({.size = {1080, 2400}});
    StartArena();
    // The node that carries the collider is used, since its box gives the extent that the hole has
    // to show.
    Node& brick = Spawn(Foe::Brick, Vec2(0.5f, 1.0f))->GetNode().GetComponentInChildren<BoxCollider>()->GetNode();
    Node& node = Node::Create("room", &Playtest::Require("UIGuideForm"));
    auto& room = node.AddComponent<HollowOutRoom>();
    room.GetRect().StretchOverParent();
    room.SetInnerRect(brick);

    const Rect hole = node.WorldTransform().Bounds(*room.Hole());
    EXPECT_LT(glm::distance(hole.Center(), Camera::Main()->WorldToScreenPoint(brick.WorldPosition())), 1);
    // An empty hole could have the right centre too, so its size is checked separately.
    EXPECT_FALSE(hole.Empty());
    // Unlike the finger's mask, this one lets nothing through: even the middle of the hole hits
    // the room itself.
    EXPECT_EQ(UISystem::HitTest(hole.Center()), &node);
}

} // namespace
} // namespace Orbek
