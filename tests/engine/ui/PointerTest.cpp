/*
 * Drives the widgets with simulated pointer, wheel and key events and checks which of them react
 * and in what order. Down, MoveTo, Up, Tap and Send feed input to the canvas, while HitTest and
 * TapReceiver ask directly who would get a tap. The Pointer fixture counts the clicks of the
 * buttons it adds. Scrolling builds on it with a long scroll view whose button serves both as a
 * click target and as a marker of how far the content has moved.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UITest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using testing::ElementsAre;

class Pointer : public UITest {
protected:
    Button& AddButton(Node* parent = nullptr) {
        auto& button =
            *Add(R"({"name": "button", "UIRect": {"size": [200, 100]}, "Button": {}})", parent).GetComponent<Button>();
        // Connected for good, so the counter keeps working whatever a test does to the button.
        button.clicked.Connect(Lifetime::Forever(), [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Pointer, AClickNeedsAPressAndAReleaseOnAnInteractableButton) {
    Button& button = AddButton();
    // The button reaches 100 to either side of the middle, so this point is 50 beyond its edge.
    const Vec2 outside = Middle + Vec2(150, 0);
    Down(Middle);
    Up(outside);
    Down(outside);
    Up(Middle);

    // A press is forgotten once the button is disabled or hidden, even if it is usable again
    // before or after the release.
    Down(Middle);
    button.SetInteractable(false);
    Up(Middle);
    button.SetInteractable(true);

    Down(Middle);
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    Up(Middle);

    // The group on the canvas disables the button below it, although the button itself is
    // interactable.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 0);

    canvas.GetComponent<CanvasGroup>()->SetInteractable(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AButtonMayDestroyItselfWhenClicked) {
    Button& button = AddButton();
    // The node goes away while its own signal is still being sent. The first tap is still counted,
    // and the second finds nothing.
    button.clicked.Connect(button.WhileAlive(), [&] { button.GetNode().Destroy(); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TapsGatheredInOneSlowFrameArriveOneATick) {
    AddButton();
    for (int i = 0; i < 2; ++i) {
        // Push only queues the events, so both taps are waiting when the first Tick comes. Were
        // they merged or handled together, the count would not be 1 and then 2.
        Input::Get().Push({InputEvent::Kind::PointerDown, Middle});
        Input::Get().Push({InputEvent::Kind::PointerUp, Middle});
    }
    Tick();
    EXPECT_EQ(clicks, 1);
    Tick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, TheFrontmostCatcherGetsTheTap) {
    Node& button = AddButton().GetNode();
    // It lies in front of the button but does not catch taps, so the hit goes through to the
    // button.
    Add(R"({"name": "picture", "UIRect": {"anchor": "stretch"}, "Image": {"color": "#FFFFFF"}})");
    EXPECT_EQ(UISystem::HitTest(Middle), &button);

    // The same cover with catchesTaps set takes the hit, being added later than the button.
    Node& cover = Add(R"({"UIRect": {"anchor": "stretch"}, "Image": {"catchesTaps": true}, "CanvasGroup": {}})");
    EXPECT_EQ(UISystem::HitTest(Middle), &cover);

    auto& raised = button.AddComponent<Canvas>();
    raised.SetSortingOrder(1);
    EXPECT_EQ(UISystem::HitTest(Middle), &button);
    // Puts the cover in front again, so that the last check depends on the group alone.
    raised.SetSortingOrder(0);

    cover.GetComponent<CanvasGroup>()->SetBlocksTaps(false);
    EXPECT_EQ(UISystem::HitTest(Middle), &button);
}

TEST_F(Pointer, AFilterLetsTapsThroughItsHole) {
    struct Hole : UIElement {
        // The mask keeps taps on the right half of the screen and passes on those on the left.
        bool KeepsTap(Vec2 point) override { return point.x > Middle.x; }
    };
    Node& button = AddButton().GetNode();
    Node& mask = Add(R"({"UIRect": {"anchor": "stretch"}, "Button": {}})");
    mask.AddComponent<Hole>();
    // Both points lie within the button as well as the mask, so only the filter decides between
    // them.
    EXPECT_EQ(UISystem::TapReceiver(Middle - Vec2(10, 0)), &button);
    EXPECT_EQ(UISystem::TapReceiver(Middle + Vec2(10, 0)), &mask);
}

TEST_F(Pointer, AGroupKeepsOneToggleOnAndReportsTheOldOneFirst) {
    Add(R"({"UIRect": {"size": [400, 100]}, "ToggleGroup": {}, "RowLayout": {"share": true, "stretch": true}, "children": [
        {"name": "a", "Toggle": {"isOn": true}},
        {"name": "b", "Toggle": {"onNode": "lamp"}, "children": [{"name": "lamp"}]}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"a", "b"})
        At<Toggle>(name).changed.Connect(Lifetime::Forever(),
                                         [&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    EXPECT_FALSE(At("lamp").ActiveSelf());
    Tap("a");
    Tap("b");
    Tap("b");
    // Tapping the toggle that is already on neither turns it off nor reports anything, so three
    // taps give two changes.
    EXPECT_THAT(changes, ElementsAre("a off", "b on"));
    EXPECT_TRUE(At("lamp").ActiveSelf());
}

TEST_F(Pointer, ASliderFillsItsShareAndMovesOnlyWhenInteractable) {
    Add(R"({"name": "bar", "UIRect": {"size": [400, 40]}, "Slider": {"fill": "fill", "value": 0.25},
        "children": [{"name": "fill", "UIRect": {"anchor": "stretch"}}]})");
    Tap(Middle);
    // The bar begins at 375 - 200 = 175, and a quarter of 400 is 100. The tap in the middle
    // changed nothing, as the slider is not interactable yet.
    EXPECT_TRUE(Covers(RectOf("fill"), 175, 647, 100, 40));
    At<Slider>("bar").SetInteractable(true);
    Down(Middle);
    MoveTo(Middle + Vec2(100, 0));
    // The pointer is at 475, and (475 - 175) / 400 = 0.75 of the bar, which is 300.
    EXPECT_TRUE(Covers(RectOf("fill"), 175, 647, 300, 40));
}

TEST_F(Pointer, AnInputFieldTakesKeysFromATapUntilItsEditEnds) {
    Add(R"({"name": "field", "UIRect": {"size": [200, 60]}, "InputField": {}})");
    std::vector<std::string> edits;
    At<InputField>("field").editEnded.Connect(Lifetime::Forever(), [&](const auto& text) { edits.push_back(text); });
    const auto type = [&](std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); };

    type("lost");
    Tap("field");
    // The second character takes three bytes in UTF-8, and one Backspace must remove it whole,
    // leaving "4".
    type("4兵");
    Send({InputEvent::Kind::Backspace});
    Send({InputEvent::Kind::Enter});
    type("lost");
    Tap("field");
    type("2");
    // A tap elsewhere ends the edit just as Enter does. The field kept its "4", so the new key
    // makes "42".
    Tap(Vec2(1, 1));
    EXPECT_THAT(edits, ElementsAre("4", "42"));
}

class Scrolling : public Pointer {
protected:
    /// A view 400 high over content 2400 high, whose button starts in the middle of the screen.
    Scrolling() {
        Add(R"({"name": "view", "UIRect": {"size": [400, 400]}, "ScrollView": {"content": "content"}, "children": [
            {"name": "content", "UIRect": {"anchor": "stretch-top", "pivot": "top", "size": [0, 2400]}}]})");
        // Placed in world space, since the centre of the content lies far below the view.
        AddButton(&At("content")).GetNode().SetWorldPosition(Middle);
    }

    // Moves in equal steps and leaves the pointer pressed; the caller releases it, at once for a
    // throw or after a pause.
    void Drag(float distance, int ticks) {
        Down(Middle);
        for (int i = 1; i <= ticks; ++i)
            MoveTo(Middle + Vec2(0, distance * static_cast<float>(i) / static_cast<float>(ticks)));
    }
    ScrollView& View() const { return At<ScrollView>("view"); }
    // The button starts in the middle and travels with the content, so its offset is the distance
    // scrolled.
    float Scrolled() const { return RectOf("button").Center().y - Middle.y; }
};

TEST_F(Scrolling, ADragIsNotAClickButAShakyTapIs) {
    Drag(100, 5);
    // Holding still lets the speed of the drag die away before the release.
    Wait(0.5f);
    // The button has followed the pointer and is still beneath it, yet having scrolled rules out a
    // click.
    Up(Middle + Vec2(0, 100));
    Wait(0.5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Scrolled(), 100, 0.1f) << "content that was held still does not glide";

    Down(Middle + Vec2(0, 100));
    // A few pixels of movement still count as a tap.
    MoveTo(Middle + Vec2(3, 105));
    Up(Middle + Vec2(3, 105));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ThrownContentGlidesToRestEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Drag(100, 5);
    Up(Middle + Vec2(0, 100));
    Wait(3);
    const float rest = Scrolled();
    // Well beyond the 100 that was dragged, so the rest is glide; it must run on unscaled time, as
    // the scale is 0.
    EXPECT_GT(rest, 300);
    Wait(1);
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(Scrolling, ContentSpringsBackFromBeyondItsEnds) {
    Drag(-150, 5);
    // The content is already at its top, so it gives way by less than the pointer's 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(0), testing::Gt(-150)));
    Up(Middle);
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);

    View().SetNormalizedPosition(0);
    // Position 0 is the bottom end, and 2400 - 400 = 2000 is the whole way there.
    EXPECT_NEAR(Scrolled(), 2000, 0.05f);
    View().Content().SetSize(AxisY, 100);
    Wait(1);
    // Content shorter than its view comes to rest against the top edge.
    EXPECT_NEAR(RectOf("content").max.y, RectOf("view").max.y, 0.05f);
}

TEST_F(Scrolling, WhatIsScrolledOutOfTheViewIsNeitherSeenNorHit) {
    Send({.kind = InputEvent::Kind::Wheel, .position = Middle, .wheel = -4});
    // The button has to travel more than 200 + 50 to leave the 400 high view completely.
    EXPECT_GT(RectOf("button").min.y, RectOf("view").max.y);
    EXPECT_FALSE(UISystem::IsVisible(At("button")));
    EXPECT_EQ(UISystem::HitTest(RectOf("button").Center()), nullptr);

    Send({.kind = InputEvent::Kind::Wheel, .position = Middle, .wheel = 50});
    // Far more than is needed to return, yet the wheel stops exactly at the top instead of
    // overshooting.
    EXPECT_EQ(View().NormalizedPosition(), 1);
    EXPECT_TRUE(UISystem::IsVisible(At("button")));
}

} // namespace
} // namespace Orbek
