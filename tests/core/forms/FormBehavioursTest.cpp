/*
 * Builds small node trees from JSON, drives them with a simulated pointer, time and screen sizes,
 * and reads the outcome off the nodes. Positions are given relative to Middle, so the sizes in the
 * JSON decide what a tap hits. Layout work may wait for the end of a tick, which is why some tests
 * check a value both before and after one.
 */
#include "app/Registry.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIBtnHold.h"
#include "core/forms/UIUtility.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "support/UITest.h"

namespace Orbek {
namespace {

class FormBehaviours : public UITest {
protected:
    // The JSON names components by type, so the game's own types have to be registered before a
    // test adds nodes.
    FormBehaviours() { RegisterGameTypes(TypeRegistry::Get()); }
};

TEST_F(FormBehaviours, TheFirstNodeOfANameWinsEvenWhenHidden) {
    auto& widgets = UIBehavior::Of(Add(R"({"UIBehavior": {}, "children": [
        {"name": "row", "active": false, "children": [{"name": "Text", "Button": {}}]}, {"name": "Text", "Image": {}}]})"));
    EXPECT_EQ(widgets.FindTransForm("Text"), At("row").Find("Text"));
    EXPECT_NE(widgets.FindButton("Text"), nullptr);
    // The lookup settles on the first "Text", inside the hidden row, which has a Button but no
    // Image. It does not go on to the second node, which has one.
    EXPECT_EQ(widgets.FindImage("Text"), nullptr);
    EXPECT_THROW(widgets.Get<Node>("nothing"), std::runtime_error);

    At("row").Destroy();
    Tick();
    // The name stays bound to the destroyed node and does not pass to the other "Text".
    EXPECT_EQ(widgets.FindTransForm("Text"), nullptr);
}

TEST_F(FormBehaviours, AHeldButtonRepeatsAfterADelayForAsLongAsItIsInteractable) {
    Add(R"({"name": "buy", "UIRect": {"size": [200, 100]}, "Button": {}, "UIBtnHold": {}})");
    int repeats = 0;
    int clicks = 0;
    At<UIBtnHold>("buy").SetHoldBtn([&] { ++repeats; }, 0.1f);
    At<Button>("buy").clicked.Connect(Lifetime::Forever(), [&] { ++clicks; });

    Down(Middle);
    Wait(0.5f);
    Up(Middle);
    Wait(1);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(clicks, 1);

    Down(Middle);
    Wait(1.5f);
    // Ten repeats at 0.1 seconds take one of the 1.5 seconds, which leaves about half a second of
    // delay before the first.
    EXPECT_NEAR(repeats, 10, 1);

    repeats = 0;
    // The pointer is still down here, so disabling the button has to stop a hold that is already
    // running.
    At<Button>("buy").SetInteractable(false);
    Wait(1);
    EXPECT_EQ(repeats, 0);
}

TEST_F(FormBehaviours, AToggleShowsItsRestingFaceAgainWhenThePressSlidesOff) {
    Add(R"({"UIRect": {"size": [200, 100]}, "Toggle": {},
        "UIToggleBgEffect": {"toggleBaseImg": "up", "toggleBg": "down", "goInToggle": "text"},
        "children": [{"name": "up"}, {"name": "down", "pos": [0, -6]}, {"name": "text", "pos": [0, 4]}]})");
    // Exactly one face may be visible, and the text takes its height from that state: -6, the
    // height of "down", when on, and its own 4 when off.
    const auto looksOn = [&] {
        EXPECT_NE(At("up").ActiveSelf(), At("down").ActiveSelf());
        EXPECT_EQ(At("text").LocalPosition().y, At("down").ActiveSelf() ? -6 : 4);
        return At("down").ActiveSelf();
    };
    Down(Middle);
    EXPECT_TRUE(looksOn());
    Up({1, 1});
    EXPECT_FALSE(looksOn());
    Tap(Middle);
    EXPECT_TRUE(looksOn());
}

TEST_F(FormBehaviours, APopupClosesOnATapOutsideOnly) {
    Node& panel = Add(R"({"UIRect": {"size": [300, 300]}, "Image": {"catchesTaps": true}, "UIPopupClose": {},
        "children": [{"UIRect": {"size": [50, 50]}, "Button": {}}]})");
    Tap(Middle);
    // The panel reaches 150 from the middle, so 100 is still inside it and 200 is outside.
    Tap(Middle + Vec2(100, 0));
    EXPECT_TRUE(panel.ActiveSelf());
    Tap(Middle + Vec2(200, 0));
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(FormBehaviours, APageFitsTheSafeAreaOfEveryScreenThatTheWindowBecomes) {
    Add(R"({"name": "safe", "UISefaAreaAdapt": {},
        "children": [{"name": "adapt", "UIRect": {"size": [750, 1560]}, "TallScreenFit": {}}]})");
    // The page keeps its shape of 750 by 1560, so a height of 1334 gives a width of about 641 and
    // a margin of about 54 on either side.
    const float shortWidth = 750.0f * 1334 / 1560;
    EXPECT_TRUE(Covers(RectOf("adapt"), (750 - shortWidth) / 2, 0, shortWidth, 1334));

    Screen::Get().Resize({1080, 2400}, {{0, 40}, {1080, 2320}});
    // The safe area runs from 40 to 2320, which gives the height of 2280.
    EXPECT_TRUE(Covers(RectOf("safe"), 0, 40, 1080, 2280));
    EXPECT_TRUE(Covers(RectOf("adapt"), 0, 40, 1080, 2280));

    // A page that is inactive during the resize has to be fitted when it is activated again.
    At("safe").SetActive(false);
    Screen::Get().Resize({750, 1560});
    At("safe").SetActive(true);
    EXPECT_TRUE(Covers(RectOf("adapt"), 0, 0, 750, 1560));
}

TEST_F(FormBehaviours, TheStripesOfTheSpeedBadgeWrapAround) {
    Add(R"({"name": "stripes", "RawImage": {}, "UISpeedUpAnim": {}})");
    Wait(0.25f);
    EXPECT_NEAR(At<RawImage>("stripes").UvRect().min.x, -0.5f, 0.001f);
    Wait(0.3f);
    // Half a unit in 0.25 seconds is 2 a second, so after 0.55 seconds an offset that never
    // wrapped would stand at -1.1.
    EXPECT_GT(At<RawImage>("stripes").UvRect().min.x, -0.15f);
}

TEST_F(FormBehaviours, ThePointerMayDriveAScrollView) {
    Add(R"({"name": "view", "UIRect": {"size": [400, 400], "pivot": "bottom"}, "ScrollView": {"content": "content"},
        "MouseScroll": {"overrideScrolling": true},
        "children": [{"name": "content", "UIRect": {"size": [400, 1000]}}]})");
    MoveTo(Middle + Vec2(0, 100));
    // The pivot is at the bottom, so the pointer is 100 up a view of 400, a quarter of the way.
    EXPECT_NEAR(At<ScrollView>("view").NormalizedPosition(), 0.25f, 0.001f);
}

TEST_F(FormBehaviours, RefreshingOneListLeavesTheOthersToTheEndOfTheTick) {
    for (const std::string name : {"mine", "other"}) {
        Add(R"({"name": ")" + name + R"(", "ColumnLayout": {}, "ContentFitter": {"height": true}})");
        Tick();
    }
    for (const char* name : {"mine", "other"})
        Add(R"({"UIRect": {"size": [10, 70]}})", &At(name));
    UIUtility::RefreshContentFitters(&At("mine"));
    EXPECT_EQ(At<UIRect>("mine").Height(), 70);
    // Both lists got a child and no tick has passed, so only the list refreshed by hand may have
    // its new height.
    EXPECT_NE(At<UIRect>("other").Height(), 70);
    Tick();
    EXPECT_EQ(At<UIRect>("other").Height(), 70);
}

} // namespace
} // namespace Orbek
