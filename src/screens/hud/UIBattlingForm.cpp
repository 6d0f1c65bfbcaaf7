/*
 * Runs the display of a battle from opening to close and keeps the run's totals. OnOpen takes the
 * level and settles whether the tallies carry over before it builds the parts, since the roster is
 * given the tallies and the countdown the level. While the form is open, drop events feed the
 * tallies, OnUpdate drives the timed parts, and a battle state other than Battling reports the end
 * and closes the form. OnClose takes the parts down, so each opening builds new ones.
 */
#include "screens/hud/UIBattlingForm.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/base/ParseNumber.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/common/Guide.h"
#include "screens/common/PriceColor.h"
#include "screens/hud/BossCountdown.h"
#include "screens/hud/RunAnalytics.h"
#include "screens/hud/SpeedUpDisplay.h"
#include "screens/hud/TreasureChest.h"
#include "screens/hud/UnitRoster.h"
#include "services/analytics/Tracking.h"

namespace Orbek {
namespace {

/// The price of the first extra unit, which the tutorial asks the player to buy.
constexpr float SummonHintFood = 3;

constexpr float GemPopUpSlideSeconds = 0.5f;
constexpr float GemPopUpStaySeconds = 1;

} // namespace

// Both are defined here because the header only forward-declares the parts held by unique_ptr, and
// destroying them needs their full types.
UIBattlingForm::UIBattlingForm() = default;
UIBattlingForm::~UIBattlingForm() = default;

void UIBattlingForm::Configure(const Properties& properties) {
    UGuiFormEx::Configure(properties);
    uiUpgradeInfoCellPrefab = Assets::Load<ObjectTemplate>(properties.Get<std::string>("uiUpgradeInfoCellPrefab"));
    properties.Read("gemPopUpTravel", gemPopUpTravel);
}

void UIBattlingForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    const UIBehavior& widgets = Widgets();
    widgets.Bind(targetInfoText, "target_info_text");
    widgets.Bind(summonButton, "UnitUpgradeInfo");
    widgets.Bind(gemPopUp, "gem_pop_up");
    widgets.Get<Node>("debug_controls").SetActive(Deployment::Flag("debugControls"));
}

void UIBattlingForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Tracking::Instance().UIEvent("Open_BattlingForm");
    battle = ProcedureLevel::CurrentLevelControl();
    // The pointer form of any_cast yields null for other data instead of throwing; the level then
    // keeps its earlier values.
    if (const auto* param = std::any_cast<UIBattlingParam>(&userData))
        UpdateLevelInfo(*param);

    // Totals carry over only when the level is marked as won; otherwise they start from zero. This
    // has to happen before Announce and before the roster is built.
    if (!level.IsWin)
        tallies = {};
    tallies.Announce(level.BattleType);
    roster = std::make_unique<UnitRoster>(*this, tallies, *uiUpgradeInfoCellPrefab);
    speedUp = std::make_unique<SpeedUpDisplay>(*this);
    StartCountdown();
    gemPopUp->SetLocalPosition(Vec2(0.0f));

    ConnectClick(Widgets().Get<Button>("pause_btn"), WhileOpen(), [this] { OnPauseBtnClick(); });
    ListenToDebugField("createOurUnit", false);
    ListenToDebugField("createEnemyUnit", true);
    Subscribe(&UIBattlingForm::OnBattleStateChanged);
    Subscribe(&UIBattlingForm::OnFoodDrop);
    Subscribe(&UIBattlingForm::OnCoinDrop);
    Subscribe(&UIBattlingForm::OnRedBottleDrop);
    Subscribe(&UIBattlingForm::OnPlayBattleGemAnim);
    Subscribe<DungeonLevelEnemyDieEventArgs>(&UIBattlingForm::OnDungeonLevelEnemyDie);

    levelStartTime = Clock::Now();
    RunAnalytics::ReportStart(level);
    UserGuide();
    SoundExtension::PlayMusic(EnumSound::BGM);
}

void UIBattlingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // A run that is won to its last level only pauses behind its settlement; the battle state changes later.
    if (!battle->IsRunning())
        StopCountdown();
    // StopCountdown leaves both pointers null, so these checks also cover a battle that has
    // stopped, and calling it again in later frames changes nothing.
    if (chest)
        chest->Update(elapseSeconds);
    if (bossCountdown)
        bossCountdown->UpdateBossLevelComingTime(elapseSeconds);
    speedUp->Update();
}

void UIBattlingForm::OnClose(bool isShutdown) {
    UGuiFormEx::OnClose(isShutdown);
    StopCountdown();
    speedUp.reset();
    // The rows have to go while the roster still exists, so the reset comes after.
    if (roster)
        roster->RemoveUnlockedRows();
    roster.reset();
}

void UIBattlingForm::UpdateLevelInfo(const UIBattlingParam& param) {
    // Assigns into the same member that the chest holds by reference, so its next tap reads the
    // new episode and level without a rebuild.
    level = param;
    if (level.BattleType != LevelType::Dungeon)
        return;
    const auto* dungeon = Data::Levels().GetDungeonEventData(level.CurrentLevel);
    // A level without dungeon data gets a target of 0. The kill count restarts with each dungeon
    // level that is passed in.
    allDungeonLevelEnemyNum = dungeon ? int{dungeon->EnemyCount} : 0;
    dungeonLevelEnemyKilledNum = 0;
    ShowKillCount();
}

void UIBattlingForm::ListenToDebugField(std::string_view fieldName, bool isEnemy) {
    Widgets().Get<InputField>(fieldName).editEnded.Connect(WhileOpen(), [this, isEnemy](const std::string& text) {
        // Text that does not parse as a number sends nothing.
        if (const auto unitId = ParseNumber<int>(text))
            GameEntry::Event().Fire<SendTroopEventArgs>(this, *unitId, isEnemy);
    });
}

// Picks at most one timed part: a boss countdown in a boss battle, a chest on the main line. The
// target text is shown for a boss and for a dungeon, where it holds the kill count.
void UIBattlingForm::StartCountdown() {
    const bool isBoss = level.BattleType == LevelType::Boss;
    targetInfoText->GetNode().SetActive(isBoss || level.BattleType == LevelType::Dungeon);
    targetInfoText->SetColor(isBoss ? AlertColor : Color::White());
    if (isBoss)
        bossCountdown = std::make_unique<BossCountdown>(*targetInfoText, level);
    else if (level.BattleType == LevelType::MainLine)
        chest = std::make_unique<TreasureChest>(Widgets().Get<Button>("treasure_chest_btn"), level);
}

// Each part is stopped before it is dropped. The chest's button belongs to the form and outlives
// the chest, so without Stop it could stay on screen.
void UIBattlingForm::StopCountdown() {
    if (chest)
        chest->Stop();
    if (bossCountdown)
        bossCountdown->Stop();
    chest.reset();
    bossCountdown.reset();
}

void UIBattlingForm::ShowKillCount() {
    SetLocalText(targetInfoText, TextId::UIBattlingForm_battle_target_info_target_info_text, dungeonLevelEnemyKilledNum,
                 allDungeonLevelEnemyNum);
}

// Runs at opening and after each change of food, so the hint comes as soon as the total reaches 3.
void UIBattlingForm::UserGuide() {
    if (tallies.Food().f >= SummonHintFood)
        Guide::Point(this, *summonButton, GuideStep::SummonUnit);
}

void UIBattlingForm::OnPauseBtnClick() {
    UIExtension::OpenUIForm(EnumUIForm::UIBattlePauseForm);
}

// Also handles spending, which arrives as a negative amount from the upgrade cells. The tally is
// updated first because UserGuide reads the new total.
void UIBattlingForm::OnFoodDrop(const FoodDropEventArgs& event) {
    tallies.AddFood(event.FoodNum);
    roster->RefreshUnlockButton();
    UserGuide();
}

void UIBattlingForm::OnCoinDrop(const CoinDropEventArgs& event) {
    tallies.AddCoins(event.CoinNum);
}

void UIBattlingForm::OnRedBottleDrop(const RedBottleDropEventArgs& event) {
    tallies.AddRedBottles(event.RedBottleNum);
}

void UIBattlingForm::OnDungeonLevelEnemyDie() {
    ++dungeonLevelEnemyKilledNum;
    ShowKillCount();
}

// Works in two steps. With 105 gems in the profile after an award of 5, the first event, with
// IsPlayAnim set, shows 100 and slides the counter out; a later one without it shows 105 and
// slides the counter back after a second. GemGot is ignored in the second step, so an event that
// carries 0 shows the right total too.
void UIBattlingForm::OnPlayBattleGemAnim(const PlayBattleGemAnim& event) {
    // The profile has the gems already; the pop-up leaves them out until their icons have arrived.
    const int gems = Player().userData.gem - (event.IsPlayAnim ? event.GemGot : 0);
    gemPopUp->Find<Label>("gem/gem_num")->SetText(IntStringUtility::IntToString2(gems));
    if (event.IsPlayAnim) {
        Tween::LocalMoveX(*gemPopUp, gemPopUpTravel, GemPopUpSlideSeconds, Ease::InBack).Play(WhileOpen());
        return;
    }
    const auto slideBack = [this] {
        Tween::LocalMoveX(*gemPopUp, 0, GemPopUpSlideSeconds, Ease::OutBack).Play(WhileOpen());
    };
    Tween::Wait(GemPopUpStaySeconds).Then(slideBack).Unscaled().Play(WhileOpen());
}

void UIBattlingForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    // A change into Battling is no end of the run, so the form stays open.
    if (event.StateAfterChange == BattleState::Battling)
        return;
    RunAnalytics::ReportEnd(level, levelStartTime);
    Close();
}

} // namespace Orbek
