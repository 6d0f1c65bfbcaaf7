/*
 * Runs the shell around the pages and the battle. OnOpen keeps its parameter, connects events,
 * tabs and debug buttons, and brings up the battle page. From then on battle state events drive
 * it: `Battling` hides the tabs and starts the counters of the run, `Stop` undoes that and opens
 * the page that fits the last battle. Counters and titles are left to two helpers that are made in
 * OnInit, opened in OnOpen and closed in OnClose.
 */
#include "screens/main/UIMainForm.h"

#include "battle/level/LevelControl.h"
#include "core/events/PlayerEvents.h"
#include "core/forms/UIExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "data/profile/Player.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Orbek {
namespace {

// Handed to the profile with the debug grants; a food drop carries no reason.
constexpr std::string_view DebugReason = "GM";
constexpr int DebugFood = 100000;
constexpr int DebugRedBottles = 100000;
constexpr int DebugGems = 1000;
constexpr int DebugKeys = 300;

} // namespace

void UIMainForm::Configure(const Properties& properties) {
    UGuiFormEx::Configure(properties);
    // Must be loaded before OnInit, where CreateBottomInfo copies a panel out of it.
    uiBattlingFormPrefab = Assets::Require<ObjectTemplate>(properties.Get<std::string>("uiBattlingFormPrefab"));
}

void UIMainForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    dataPlayer = &Player();
    // Both helpers need the widgets, and the counters the profile too, so they are optionals
    // filled here instead of in the constructor.
    currencies.emplace(Widgets(), dataPlayer->userData);
    titles.emplace(Widgets());
    Widgets().Bind(bottomToggles, "bottom_toggles");

    Node& topInfo = Widgets().Get<Node>("top_info");
    Node& bottomInfo = CreateBottomInfo(*topInfo.Parent());
    // Hands out the panels above and below the battlefield; the lower one is the copy, placed
    // beside `top_info` under the same parent.
    GameEntry::Event().Fire<BattleFormBlankPositionEventArgs>(this, Handle<Node>(topInfo), Handle<Node>(bottomInfo));
}

/// The first level is laid out before the head-up display is open, so a hidden copy of its panel marks the place.
Node& UIMainForm::CreateBottomInfo(Node& parent) const {
    return uiBattlingFormPrefab->Child("bottom_info").Instantiate(&parent, false);
}

void UIMainForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    uiMainParam.reset();
    // The pointer form of `any_cast` gives null for any other type. The form then stays without
    // subscriptions or tabs, and the reset above ensures that no earlier parameter remains.
    const auto* param = std::any_cast<UIMainParam>(&userData);
    if (!param)
        return Log::Error("uiMainParam is nil");
    uiMainParam = *param;

    currencies->Open();
    titles->Open();
    Subscribe(&UIMainForm::OnBattleStateChanged);
    Subscribe<BattlePrepareFormToggleChangeEventArgs>(&UIMainForm::OnBattlePrepareFormToggleChange);
    Subscribe<PlayerGemsShortageEventArgs>(&UIMainForm::OnPlayerGemsShortage);
    // Has to precede SelectBattleTab, or a change of the toggle there would not reach
    // OnToggleChanged.
    ConnectTabs();
    ConnectDebugButtons();

    SelectBattleTab();
    ShowToggleState(ToggleOf(MainFormToggleType::Battle));
    UIExtension::OpenUIForm(EnumUIForm::UIBattlePrepareForm);
    GameEntry::Event().Fire<OpenMainFormSuccessEventArgs>(this);
    UpdateCurrencyText();
    RefreshUI();
}

void UIMainForm::OnClose(bool isShutdown) {
    currencies->Close();
    titles->Close();
    UGuiFormEx::OnClose(isShutdown);
}

void UIMainForm::UpdateCurrencyText() {
    currencies->ShowProfile();
    // Runs after ShowProfile so that red bottles have the last word while the Dungeon tab is on.
    if (ToggleOf(MainFormToggleType::Dungeon).IsOn())
        currencies->ShowRedBottles();
}

void UIMainForm::SetLanguage() {
    titles->ShowSingle(fmt::format("{0} {1}", Localized(TextId::UIMainForm_BattleTitle), dataPlayer->currentEpisode));
}

// States other than these two only refresh the tabs, which is why `currentBattleState` remains
// `Battling` during a settlement.
void UIMainForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    if (event.StateAfterChange == BattleState::Battling)
        BeginRun();
    else if (event.StateAfterChange == BattleState::Stop)
        EndRun();
    RefreshUI();
}

void UIMainForm::BeginRun() {
    currentBattleState = BattleState::Battling;
    bottomToggles->SetActive(false);
    // The parameter is present here because OnOpen subscribes to battle states only after storing
    // it.
    const LevelType levelType = uiMainParam->LevelControl->levelInitData.currentLevelType;
    // Without a workshop effect for starting food, the value of a default `Effect` is used.
    const float startFood = dataPlayer->GetEffectsFromWorkshop().ValueOr(EnumEffectType::StartFood, Effect{}).value;
    titles->UseDoubleTitles(levelType != LevelType::MainLine);
    currencies->BeginRun(levelType, startFood);
    // Starting food arrives as an ordinary drop, announced once the counters have been switched to
    // the run.
    GameEntry::Event().Fire<FoodDropEventArgs>(this, BIorF(startFood), Vec2(0.0f));
}

void UIMainForm::EndRun() {
    currentBattleState = BattleState::Stop;
    bottomToggles->SetActive(true);
    titles->UseDoubleTitles(false);
    currencies->EndRun();
    if (dataPlayer->LastBattleType == LevelType::MainLine) {
        PointAtNewTab();
        UIExtension::OpenUIForm(EnumUIForm::UIBattlePrepareForm);
    } else {
        // The Dungeon tab is selected here because no event does it, whereas UIBattlePrepareForm
        // has its own tab selected when it opens.
        ToggleOf(MainFormToggleType::Dungeon).SetOn(true);
        UIExtension::OpenUIForm(EnumUIForm::UIDungeonsForm);
    }
}

void UIMainForm::ConnectDebugButtons() {
    // The flag only shows or hides the group; the buttons below are connected either way.
    Widgets().Get<Node>("debug_buttons").SetActive(Deployment::Flag("debugControls"));
    Widgets().Get<Button>("add_food_btn").clicked.Connect(WhileOpen(), [this] { OnAddFoodBtnClick(); });
    Widgets().Get<Button>("add_gem_btn").clicked.Connect(WhileOpen(), [this] { OnAddGemBtnClick(); });
    Widgets().Get<Button>("add_key_btn").clicked.Connect(WhileOpen(), [this] { OnAddDungeonKeyClick(); });
}

void UIMainForm::OnAddFoodBtnClick() {
    // Adds food during a run and red bottles on the Dungeon tab; on the other tabs it does
    // nothing.
    if (currentBattleState == BattleState::Battling)
        GameEntry::Event().Fire<FoodDropEventArgs>(this, BIorF(DebugFood), Vec2(0.0f));
    else if (ToggleOf(MainFormToggleType::Dungeon).IsOn())
        dataPlayer->AddRedBottle(DebugRedBottles, DebugReason);
}

void UIMainForm::OnAddGemBtnClick() {
    dataPlayer->AddGem(DebugGems, DebugReason);
}

void UIMainForm::OnAddDungeonKeyClick() {
    dataPlayer->AddDungeonKey(DebugKeys, DebugReason);
}

} // namespace Orbek
