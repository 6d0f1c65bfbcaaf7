/*
 * Turns tab toggles into page changes, driven by the `MainTabs` table. A change of toggle moves
 * its icon, and switching on also runs EnterTab, which sets the counter, plays the sound, tells
 * listeners and opens the page; code that wants a tab therefore sets its toggle. Locks and red
 * dots are worked out from the profile in RefreshUI, which the main form calls after opening and
 * at each battle state change.
 */
#include "screens/main/UIMainForm.h"

#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "data/managers/DataFunction.h"
#include "data/profile/DataPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/common/Guide.h"
#include "screens/common/RisingTip.h"
#include "services/analytics/TDTracking.h"

#include <algorithm>

namespace Orbek {
namespace {

constexpr float IconLift = 14.5f;
constexpr float LiftedIconScale = 1.25f;
constexpr float IconGrowSeconds = 0.2f;

const MainTab& TabOf(MainFormToggleType type) {
    // The result is dereferenced unchecked, so each type asked for needs an entry in the table.
    return *std::ranges::find(MainTabs, type, &MainTab::type);
}

} // namespace

void UIMainForm::ConnectTabs() {
    for (const MainTab& tab : MainTabs) {
        // The captured reference is to the table's own entry, not to a copy made by the loop, so
        // it still holds when the handler runs.
        ToggleOf(tab).changed.Connect(WhileOpen(), [this, &tab](bool isOn) { OnToggleChanged(tab, isOn); });
        // Only a tab with a lock needs the lock button, and this check is what lets the handler
        // dereference `tab.lock`.
        if (tab.lock) {
            Button& lockButton = *PartOf(tab, "unlock_mask/lock_img").GetComponent<Button>();
            lockButton.clicked.Connect(WhileOpen(), [this, &tab] { ShowLockTip(*tab.lock); });
        }
    }
}

Toggle& UIMainForm::ToggleOf(const MainTab& tab) const {
    return Widgets().Get<Toggle>(tab.toggleName);
}

Toggle& UIMainForm::ToggleOf(MainFormToggleType type) const {
    return ToggleOf(TabOf(type));
}

// The path starts at the tab's toggle, and the node must exist, since the result is dereferenced.
Node& UIMainForm::PartOf(const MainTab& tab, std::string_view path) const {
    return *ToggleOf(tab).GetNode().Find(path);
}

void UIMainForm::ChangeToggleSortingOrder(const Toggle& toggle) {
    Canvas& canvas = *toggle.GetNode().GetComponent<Canvas>();
    // The step is relative: an order of 5 becomes 6 when the toggle goes on and 5 again when it
    // goes off. Calls must therefore follow the changes of the toggle.
    canvas.SetSortingOrder(canvas.SortingOrder() + (toggle.IsOn() ? 1 : -1));
}

void UIMainForm::ShowToggleState(const Toggle& toggle) {
    ChangeToggleSortingOrder(toggle);
    Node& icon = *toggle.GetNode().Find("icon");
    // The position jumps at once, while the scale takes 0.2 seconds and overshoots a little before
    // it settles.
    icon.SetLocalPosition({0.0f, toggle.IsOn() ? IconLift : 0.0f});
    Tween::Scale(icon, toggle.IsOn() ? LiftedIconScale : 1.0f, IconGrowSeconds, Ease::OutBack).Play(WhileOpen());
}

// Leaving a tab works its red dot out again, so a dot that EnterTab hid returns if the profile
// still asks for it.
void UIMainForm::OnToggleChanged(const MainTab& tab, bool isOn) {
    ShowToggleState(ToggleOf(tab));
    if (isOn)
        EnterTab(tab);
    else
        RefreshRedPoint(tab);

    // The cards page carries this step on and completes it.
    if (tab.type == MainFormToggleType::cardSkill && dataPlayer->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock))
        GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(this);
}

void UIMainForm::EnterTab(const MainTab& tab) {
    using enum MainFormToggleType;
    if (tab.type == Upgrade)
        Guide::Complete(this, GuideStep::UpgradeUnlock);
    // Hides the dot for the visit only; the profile is not changed.
    if (tab.type == Dungeon || tab.type == Shop)
        PartOf(tab, "Background/red_point").SetActive(false);
    // The cards and shop tabs leave the counter as the previous tab set it.
    if (tab.type == Dungeon)
        currencies->ShowRedBottles();
    else if (tab.type == Upgrade || tab.type == Battle)
        currencies->ShowCoins();

    SoundExtension::PlaySound(EnumSound::button);
    GameEntry::Event().Fire<MainFormTogglesEventArgs>(this, tab.type);
    UIExtension::OpenUIForm(tab.page);
    TDTracking::Instance().OpenLabelPageEvent(tab.pageName);
}

void UIMainForm::SelectBattleTab() {
    ToggleOf(MainFormToggleType::Battle).SetOn(true);
}

void UIMainForm::OnPlayerGemsShortage() {
    // Set before the toggle, whose handler opens the shop page, so the flag is in place by then.
    dataPlayer->isGem = true;
    ToggleOf(MainFormToggleType::Shop).SetOn(true);
}

void UIMainForm::RefreshUI() {
    using enum MainFormToggleType;
    // Battle is left out, so its toggle is not locked or given a red dot here.
    for (const MainFormToggleType type : {Upgrade, Dungeon, cardSkill, Shop}) {
        const MainTab& tab = TabOf(type);
        const bool unlocked = IsUnlocked(tab);
        // A locked toggle can't be switched by a tap. The mask shown over it holds the button that
        // ConnectTabs links to the lock tip.
        ToggleOf(tab).SetInteractable(unlocked);
        PartOf(tab, "unlock_mask").SetActive(!unlocked);
        if (tab.lock)
            functionUnlockPoint(*tab.lock, unlocked);
        RefreshRedPoint(tab);
    }
}

bool UIMainForm::IsUnlocked(const MainTab& tab) const {
    return !tab.lock || dataPlayer->CheckFunctionUnlocked(tab.lock->function);
}

void UIMainForm::RefreshRedPoint(const MainTab& tab) {
    // The order matters: `redPoint` is tested before it is dereferenced, and a locked tab shows no
    // dot whatever the profile says.
    PartOf(tab, "Background/red_point")
        .SetActive(tab.redPoint && IsUnlocked(tab) && dataPlayer->CheckRedPoint(*tab.redPoint));
}

/// Reports a function the first time that it is found unlocked.
void UIMainForm::functionUnlockPoint(const TabLock& lock, bool unlocked) {
    // `exchange` stores true and returns the old value: the first unlocked call gets false and
    // reports, later ones get true and stay silent. Testing `unlocked` first keeps a locked
    // function from being marked.
    if (unlocked && !std::exchange(dataPlayer->userData.unlockFunctionInfo[lock.function], true))
        TDTracking::Instance().funtionUnlockEvent(lock.functionName);
}

void UIMainForm::ShowLockTip(const TabLock& lock) {
    // When no tip is started, the text is left as it was.
    if (!ShowRisingTip(Widgets(), WhileOpen()))
        return;
    const Data::FunctionData& function =
        *GameEntry::Data().GetData<Data::DataFunction>().GetFunctionData(lock.function);
    SetLocalText(Widgets().Get<Label>("fullTipsText"), lock.tip, function.Value);
}

void UIMainForm::PointAtNewTab() {
    // A tab is new when it has a lock, its function is unlocked and its guide step is still due.
    // If several are, the first in table order gets the pointer.
    const auto isNew = [this](const MainTab& tab) {
        return tab.lock && dataPlayer->CheckGuideShouldBeShow(tab.lock->guideStep) && IsUnlocked(tab);
    };
    if (const auto tab = std::ranges::find_if(MainTabs, isNew); tab != MainTabs.end())
        Guide::Point(this, PartOf(*tab, "Background"), tab->lock->guideStep);
}

} // namespace Orbek
