/*
 * Runs the dungeon tab with its event page and its research page. OnInit builds two event panels
 * and the research page around the form's widgets; OnOpen settles the tutorial finger, rebuilds
 * the event page and only then connects the toggles and buttons. The toggles swap the pages, the
 * enter buttons open their panel's prepare form, and the tab closes once the battle state becomes
 * Battling.
 */
#include "progression/dungeons/UIDungeonsForm.h"

#include "core/events/BattleEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/UnitKinds.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/dungeons/DailyEvents.h"
#include "progression/dungeons/Research.h"
#include "screens/common/Click.h"
#include "screens/common/Guide.h"
#include "screens/rewards/CurrencyIcons.h"
#include "services/analytics/TDTracking.h"
#include "services/analytics/Tracking.h"

namespace Orbek {
namespace {

constexpr const char* DUNGEON_FORM_NAME = "UIMainForm_DungeonTitle";
constexpr const char* RESEARCH_FORM_NAME = "UIMainForm_ResearchTitle";

} // namespace

UIDungeonsForm::UIDungeonsForm() : TabPageForm(MainFormToggleType::Dungeon, DUNGEON_FORM_NAME) {}

void UIDungeonsForm::OnInit(const std::any& userData) {
    TabPageForm::OnInit(userData);
    // Has to be set before the research page is built, which is handed the player.
    dataPlayer = &Player();
    const UIBehavior& widgets = Widgets();
    widgets.Bind(eventPage, "dungeon_events");
    widgets.Bind(researchPage, "dungeon_research");
    widgets.Bind(eventToggle, "event_toggle");
    widgets.Bind(researchToggle, "research_toggle");
    dungeonEvent.emplace(widgets, LevelType::Dungeon, "dungeon", TextId::UIDungeonsForm_dungeon_tier_text);
    bossEvent.emplace(widgets, LevelType::Boss, "boss", TextId::UIDungeonsForm_boss_tier_text);
    research.emplace(widgets, *dataPlayer);
}

void UIDungeonsForm::OnOpen(const std::any& userData) {
    TabPageForm::OnOpen(userData);
    // Comes before BuildEventPage, because the boss time set here is part of the data from which
    // today's event is chosen.
    if (dataPlayer->CheckGuideShouldBeShow(GuideStep::DungeonUnlock)) {
        // The finger points at the dungeon, so the boss must not take its turn yet.
        dataPlayer->userData.dungeonBossEventTime = Clock::Now();
        Guide::Point(this, dungeonEvent->EnterButton().GetNode(), GuideStep::DungeonUnlock);
    } else {
        GuideToResearch(researchToggle->GetNode());
    }
    // The handlers are connected after this, so putting the toggle back to the event page plays no
    // click sound and reports no page view.
    BuildEventPage();

    eventToggle->changed.Connect(WhileOpen(), [this](bool isOn) { OnDungeonEventToggleChanged(isOn); });
    researchToggle->changed.Connect(WhileOpen(), [this](bool isOn) { OnDungeonResearchToggleChanged(isOn); });
    ConnectClick(dungeonEvent->EnterButton(), WhileOpen(), [this] { OnDungeonEventEnterBtnClick(); });
    ConnectClick(bossEvent->EnterButton(), WhileOpen(), [this] { OnBossEventEnterBtnClick(); });
    Subscribe(&UIDungeonsForm::OnChangeBattleState);
    GameEntry::Event().Fire<MainFormAwardIconChangeEventArgs>(
        this, MainFormToggleType::Dungeon, std::string(CurrencyIconName(ItemType::REDBOTTLE)), "", "");
}

// Each opening starts on the event page. The choice is made once and passed to both panels, so
// they agree on which event is today's.
void UIDungeonsForm::BuildEventPage() {
    eventToggle->SetOn(true);
    ShowPage(false);
    DailyEvents::ResetKeyAdvert(*dataPlayer);
    const LevelType todaysEvent = DailyEvents::ChooseTodaysEvent(dataPlayer->userData);
    dungeonEvent->Show(dataPlayer->userData, todaysEvent);
    bossEvent->Show(dataPlayer->userData, todaysEvent);
}

void UIDungeonsForm::ShowPage(bool isResearch) {
    eventPage->SetActive(!isResearch);
    researchPage->SetActive(isResearch);
}

// Also runs when the toggle goes off, and then shows the research page; the page view is reported
// only when it goes on.
void UIDungeonsForm::OnDungeonEventToggleChanged(bool isOn) {
    SoundExtension::PlaySound(EnumSound::button);
    ShowPage(!isOn);
    ShowTitle(DUNGEON_FORM_NAME);
    if (isOn)
        TDTracking::Instance().OpenLabelPageEvent("DungeonEventPage");
}

// The sound, the UI event and the return to the first unit happen in both directions of the
// toggle. What follows the early return is for showing the page: the finger, if due, now points at
// the first research button instead of the toggle.
void UIDungeonsForm::OnDungeonResearchToggleChanged(bool isOn) {
    SoundExtension::PlaySound(EnumSound::button);
    Tracking::Instance().UIEvent("Open_DengeonsForm_Research");
    research->SelectFirstUnit();
    ShowPage(isOn);
    ShowTitle(RESEARCH_FORM_NAME);
    if (!isOn)
        return;
    GuideToResearch(research->FirstButton().GetNode());
    research->SetUnitUpgradeInfo(static_cast<int>(FirstUnitKind), false);
    TDTracking::Instance().OpenLabelPageEvent("researchPage");
}

void UIDungeonsForm::OnDungeonEventEnterBtnClick() {
    Guide::Complete(this, GuideStep::DungeonUnlock);
    dungeonEvent->OpenPrepareForm();
}

void UIDungeonsForm::OnBossEventEnterBtnClick() {
    bossEvent->OpenPrepareForm();
}

void UIDungeonsForm::OnChangeBattleState(const BattleStateChangedEventArgs& event) {
    if (event.StateAfterChange == BattleState::Battling)
        Close();
}

// Having exactly the price is enough: with a price of 5, 4 bottles show no finger and 5 do.
void UIDungeonsForm::GuideToResearch(Node& target) {
    if (dataPlayer->userData.redBottleNum >= Research::Price(1))
        Guide::Point(this, target, GuideStep::ResearchShow);
}

} // namespace Orbek
