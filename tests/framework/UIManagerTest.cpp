/*
 * Opens and closes forms in one group and compares the journal written by a form that notes each
 * callback. OpenUIForm files a request that completes during Tick, while CloseUIForm calls back at
 * once. The third argument of OpenUIForm decides whether forms behind the new one are paused as
 * well as covered. Depths are noted as group depth and place in the group, so "3.1" is the
 * rearmost form of the group at depth 3.
 */
#include "engine/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NewsEventArgs : GameEvent<NewsEventArgs> {};

struct Page : UIFormLogic {
    void Note(std::string_view what) const { FrameworkTest::Note(fmt::format("{0} {1}", AssetName(), what)); }
    EventHandler News() { return EventHandler::Bind<NewsEventArgs>(this, &Page::OnNews); }
    void OnNews() { Note("hears"); }

    void OnInit(const std::any& userData) override {
        // Any user data makes the form fail, which lets a test break a form after its asset has
        // loaded.
        if (userData.has_value())
            throw std::runtime_error("no such widget");
        Note("init");
    }
    void OnOpen(const std::any&) override {
        Note("open");
        // Subscribed only while open. Every OnOpen needs its OnClose, since the pool refuses a
        // second equal handler.
        Framework::Get().event.Subscribe(News());
    }
    void OnClose(bool) override {
        Note("close");
        Framework::Get().event.Unsubscribe(News());
    }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnDepthChanged(int groupDepth, int depthInGroup) override {
        Note(fmt::format("at {0}.{1}", groupDepth, depthInGroup));
    }
};

class UIManagerTest : public FrameworkTest {
protected:
    UIManagerTest() {
        // The assets below name the component by this string, so it must be registered before a
        // form is loaded.
        TypeRegistry::Get().AddComponent<Page>("Page");
        for (const char* name : {"a", "b"})
            ProvideAsset(folder.Path(), name, R"({"components": [{"type": "Page"}]})");
        ui.AddUIGroup("Popups", 3);
    }

    UIManager& ui = framework->ui;
};

TEST_F(UIManagerTest, AFormOpensInTimeForTheEventsFiredWithItsRequest) {
    // Fired before the form is even requested, but delivered later in the same Tick than the
    // opening, so the form hears it.
    framework->event.Fire<NewsEventArgs>(this);
    ui.OpenUIForm("a", "Popups", false);
    EXPECT_TRUE(ui.IsLoadingUIForm("a"));
    EXPECT_THAT(Journal(), IsEmpty());
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a init", "a open", "a at 3.1", "a hears"));
}

TEST_F(UIManagerTest, AFormThatPausesWhatItCoversHidesItUntilItCloses) {
    ui.OpenUIForm("a", "Popups", false);
    Tick();
    Journal();
    const UIFormLogic& back = *ui.GetUIForm("a");
    const Lifetime opening = back.WhileOpen();

    const int front = ui.OpenUIForm("b", "Popups", true);
    Tick();
    // Cover comes before pause, and on closing reveal comes before resume.
    EXPECT_THAT(Journal(), ElementsAre("b init", "b open", "b at 3.2", "a cover", "a pause"));
    EXPECT_FALSE(back.GetNode().ActiveSelf());

    ui.CloseUIForm(front);
    EXPECT_THAT(Journal(), ElementsAre("b close", "a reveal", "a resume"));
    EXPECT_TRUE(back.GetNode().ActiveSelf());
    // Being paused and hidden does not end the opening; only closing does.
    EXPECT_TRUE(opening.Alive());
}

TEST_F(UIManagerTest, AFormClosedAndOpenedInOneTickIsTheSameObjectNowInFront) {
    const int first = ui.OpenUIForm("a", "Popups", false);
    ui.OpenUIForm("b", "Popups", false);
    Tick();
    Journal();
    ui.CloseUIForm(first);
    // The second close of the same id has no effect: "a close" appears once below.
    ui.CloseUIForm(first);
    ui.OpenUIForm("a", "Popups", false);
    Tick();
    // There is no "a init", so the closed object is used again. With a gone, b drops to place 1,
    // then a comes in at 2. As a was opened without pausing, b is covered but not paused.
    EXPECT_THAT(Journal(), ElementsAre("a close", "b at 3.1", "a open", "a at 3.2", "b cover"));
}

TEST_F(UIManagerTest, AFormThatFailsOrIsCancelledLeavesNothingBehind) {
    ui.OpenUIForm("missing", "Popups", false);
    // The text becomes the user data, on which OnInit throws.
    ui.OpenUIForm("a", "Popups", false, "fail");
    ui.CloseUIForm(ui.OpenUIForm("b", "Popups", false));
    Tick();
    // One error each for the missing asset and the failed OnInit; the cancelled request logs none.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_THAT(ui.GetAllLoadedUIForms(), IsEmpty());
    EXPECT_FALSE(ui.IsLoadingUIForm("missing"));
    // The object whose OnInit threw must be removed from the scene, not just from the manager's
    // list.
    EXPECT_EQ(Scene::FindComponent<Page>(), nullptr);
}

} // namespace
} // namespace Orbek
