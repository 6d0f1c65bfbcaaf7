/*
 * Replaces three shipped forms with a probe page and opens them through UIExtension in a launched
 * game. Opening only starts a load; the form exists after the next tick. On that basis the tests
 * check which rows may open twice, how a form's canvases are ordered within its group, and how a
 * page closes for another tab and is reused when opened again.
 */
#include "core/events/ScreenEvents.h"
#include "core/forms/TabPageForm.h"
#include "core/forms/UIExtension.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/forms/UIManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

/// Rows of one group, of which the game has opened none by the time a test starts.
constexpr EnumUIForm Back = EnumUIForm::UIDungonRewardForm;
constexpr EnumUIForm Front = EnumUIForm::UIBattleUpgradeDetailPopupForm;

class ProbePage final : public TabPageForm {
public:
    ProbePage() : TabPageForm(MainFormToggleType::Battle, "UIMainForm_BattleTitle") {}

    // Counts only the title events this page sent itself, so titles from other pages do not
    // disturb the number. The comparison adds 1 or 0.
    int titlesHeard = 0;

private:
    void OnOpen(const std::any& userData) override {
        TabPageForm::OnOpen(userData);
        // Subscribes anew at each opening, so a subscription that outlived a closing would make
        // one title count twice.
        Subscribe(&ProbePage::OnTitle);
    }
    void OnTitle(const MainFormTitleChangeEventArgs& event) { titlesHeard += event.Sender == this; }
};

class Forms : public GameTest {
protected:
    TempDirectory shipped;

    void SetUp() override {
        // A shipped form of its own, which no update could bring.
        std::filesystem::copy(Files::ExecutableDirectory() / "Assets", shipped / "Assets",
                              std::filesystem::copy_options::recursive);
        // These are file names, not enumerators: the row UIDungonRewardForm is served by the file
        // UIDungeonRewardForm. The canvases start with orders 5 and 7 so that their offsets can be
        // recognised later, and the badge is inactive to show that hidden canvases are shifted
        // too.
        for (const char* form : {"UIDungeonRewardForm", "UIBattleUpgradeDetailPopupForm", "UIItemsFlyForm"})
            shipped.Write(fmt::format("Assets/GameMain/UI/UIForms/{0}.prefab", form), R"({"name": "Probe",
            "components": [{"type": "ProbePage"}, {"type": "Canvas", "properties": {"sortingOrder": 5}}],
            "children": [{"name": "badge", "active": false,
                          "components": [{"type": "Canvas", "properties": {"sortingOrder": 7}}]}]})");
        Launch({.assetRoot = shipped.Path()});
        // Has to be registered before the first probe prefab is opened, because the prefab names
        // the type.
        TypeRegistry::Get().AddComponent<ProbePage>("ProbePage");
        ASSERT_TRUE(game->WaitUntil([] { return GameEntry::UI().HasUIGroup("Popup"); }));
        Wait(0.5);
    }

    ProbePage& Open(EnumUIForm id) {
        UIExtension::OpenUIForm(id);
        // The form is loaded in this tick; before it GetUIForm would give null.
        game->Tick();
        return dynamic_cast<ProbePage&>(*UIExtension::GetUIForm(id));
    }
};

TEST_F(Forms, OnlyARowThatAllowsItOpensTwice) {
    EXPECT_TRUE(UIExtension::OpenUIForm(Back));
    EXPECT_FALSE(UIExtension::OpenUIForm(Back)) << "while loading";
    EXPECT_EQ(UIExtension::GetUIForm(Back), nullptr);
    game->Tick();
    EXPECT_FALSE(UIExtension::OpenUIForm(Back)) << "while open";
    EXPECT_NE(UIExtension::GetUIForm(Back), nullptr);
    EXPECT_EQ(UIExtension::GetUIForm(Back, "No such group"), nullptr);

    EXPECT_TRUE(UIExtension::OpenUIForm(EnumUIForm::UIItemsFlyForm));
    // The first request is still loading here, so this row may be opened again even in the state
    // that makes Back refuse.
    EXPECT_TRUE(UIExtension::OpenUIForm(EnumUIForm::UIItemsFlyForm));
    EXPECT_FALSE(UIExtension::OpenUIForm(EnumUIForm::None));
}

TEST_F(Forms, CanvasesKeepTheirOffsetsAsTheFormMovesInItsGroup) {
    ProbePage& back = Open(Back);
    Node& front = Open(Front).GetNode();
    const int group = front.Parent()->GetComponent<Canvas>()->SortingOrder();
    // The second form in the group is raised by 200, and its own 5 and 7 are added on top. Once
    // the form behind it closes, it drops to 100 and the badge to 107.
    EXPECT_EQ(front.GetComponent<Canvas>()->SortingOrder(), group + 205);
    EXPECT_EQ(front.Find<Canvas>("badge")->SortingOrder(), group + 207);
    EXPECT_EQ(front.GetComponent<UIRect>()->ScreenRect(), (Rect{{0, 0}, {750, 1334}}));

    back.Close();
    EXPECT_EQ(front.Find<Canvas>("badge")->SortingOrder(), group + 107);
}

TEST_F(Forms, APageClosesForAnotherTabAndComesBackWhole) {
    ProbePage& page = Open(Back);
    const auto choose = [&](MainFormToggleType tab) {
        GameEntry::Event().Fire<MainFormTogglesEventArgs>(this, tab);
        game->Tick();
    };
    choose(MainFormToggleType::Battle);
    EXPECT_TRUE(page.IsOpen());
    choose(MainFormToggleType::Shop);
    EXPECT_FALSE(page.IsOpen());
    // The page has already been closed by the tab event, so this second call must not spoil the
    // next opening.
    page.Close();

    // The address is compared because the closed page has to be reused, not built again; whatever
    // closing did to its alpha and interactability must be undone.
    ASSERT_EQ(&Open(Back), &page);
    EXPECT_EQ(page.titlesHeard, 2) << "one for each opening";
    const auto& group = *page.GetNode().GetComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.Interactable());
}

} // namespace
} // namespace Orbek
