#include "progression/dungeons/UIDungeonsForm.h"

#include "core/events/BattleEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/dungeons/DailyEvents.h"
#include "progression/dungeons/Research.h"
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
    dataPlayer = &GameEntry::Data().GetData<Data::DataPlayer>();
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
    if (dataPlayer->CheckGuideShouldBeShow(GuideStep::DungeonUnlock)) {
        // The finger points at the dungeon, so the boss must not take its turn yet.
        dataPlayer->userData.dungeonBossEventTime = Clock::Now();
        PointAt(dungeonEvent->EnterButton().GetNode(), GuideStep::DungeonUnlock);
    } else if (ShouldGuideToResearch()) {
        PointAt(researchToggle->GetNode(), GuideStep::ResearchShow);
    }
    BuildEventPage();

    eventToggle->changed.Connect(WhileOpen(), [this](bool isOn) { OnEventToggle(isOn); });
    researchToggle->changed.Connect(WhileOpen(), [this](bool isOn) { OnResearchToggle(isOn); });
    dungeonEvent->EnterButton().clicked.Connect(WhileOpen(), [this] { OnDungeonEnterClick(); });
    bossEvent->EnterButton().clicked.Connect(WhileOpen(), [this] { OnBossEnterClick(); });
    Subscribe(&UIDungeonsForm::OnBattleStateChanged);
    GameEntry::Event().Fire<MainFormAwardIconChangeEventArgs>(this, MainFormToggleType::Dungeon, "icon_yaoshui", "",
                                                              "");
}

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

void UIDungeonsForm::OnEventToggle(bool isOn) {
    SoundExtension::PlaySound(EnumSound::button);
    ShowPage(!isOn);
    ShowTitle(DUNGEON_FORM_NAME);
    if (isOn)
        TDTracking::Instance().OpenLabelPageEvent("DungeonEventPage");
}

void UIDungeonsForm::OnResearchToggle(bool isOn) {
    SoundExtension::PlaySound(EnumSound::button);
    Tracking::Instance().UIEvent("Open_DengeonsForm_Research");
    research->SelectFirstUnit();
    ShowPage(isOn);
    ShowTitle(RESEARCH_FORM_NAME);
    if (!isOn)
        return;
    if (ShouldGuideToResearch())
        PointAt(research->FirstButton().GetNode(), GuideStep::ResearchShow);
    research->SetUnitUpgradeInfo(static_cast<int>(EnumUnit::Warrior), false);
    TDTracking::Instance().OpenLabelPageEvent("researchPage");
}

void UIDungeonsForm::OnDungeonEnterClick() {
    SoundExtension::PlaySound(EnumSound::button);
    if (dataPlayer->CheckGuideShouldBeShow(GuideStep::DungeonUnlock)) {
        dataPlayer->userData.GuideInfo[GuideStep::DungeonUnlock] = true;
        GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(this);
    }
    dungeonEvent->OpenPrepareForm();
}

void UIDungeonsForm::OnBossEnterClick() {
    SoundExtension::PlaySound(EnumSound::button);
    bossEvent->OpenPrepareForm();
}

void UIDungeonsForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    if (event.StateAfterChange == BattleState::Battling)
        Close();
}

bool UIDungeonsForm::ShouldGuideToResearch() const {
    return dataPlayer->CheckGuideShouldBeShow(GuideStep::ResearchShow) &&
           dataPlayer->userData.redBottleNum >= Research::Price(1);
}

void UIDungeonsForm::PointAt(Node& target, GuideStep step) {
    GameEntry::Event().Fire<ShowGuidePrintFingerEventArgs>(this, target, step);
}

} // namespace Orbek
