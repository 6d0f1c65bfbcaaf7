#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"
#include "engine/platform/Clock.h"
#include "screens/hud/RunTallies.h"

#include <memory>

namespace Orbek {

class BossCountdown;
class Label;
class LevelControl;
class ObjectTemplate;
class SpeedUpDisplay;
class TreasureChest;
class UnitRoster;
struct BattleStateChangedEventArgs;
struct CoinDropEventArgs;
struct FoodDropEventArgs;
struct PlayBattleGemAnim;
struct RedBottleDropEventArgs;

/// The head-up display of a battle run. It is open from the run's start to its end, and its parts live as long.
class UIBattlingForm final : public UGuiFormEx {
public:
    UIBattlingForm();
    ~UIBattlingForm() override;

    /// Tells the display which level of the run is being played.
    void UpdateLevelInfo(const UIBattlingParam& param);

    const RunTallies& Tallies() const { return tallies; }

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown) override;

private:
    void ListenToDebugField(std::string_view fieldName, bool isEnemy);
    void StartCountdown();
    void StopCountdown();
    void ShowKillCount();
    void UserGuide();

    void OnPauseBtnClick();
    void OnFoodDrop(const FoodDropEventArgs& event);
    void OnCoinDrop(const CoinDropEventArgs& event);
    void OnRedBottleDrop(const RedBottleDropEventArgs& event);
    void OnDungeonLevelEnemyDie();
    void OnPlayBattleGemAnim(const PlayBattleGemAnim& event);
    void OnBattleStateChanged(const BattleStateChangedEventArgs& event);

    std::shared_ptr<const ObjectTemplate> uiUpgradeInfoCellPrefab;
    /// How far the gem counter slides in from the left.
    float gemPopUpTravel = 0;
    Label* targetInfoText = nullptr;
    Node* summonButton = nullptr;
    Node* gemPopUp = nullptr;

    const LevelControl* battle = nullptr;
    UIBattlingParam level;
    DateTime levelStartTime;
    RunTallies tallies;
    int allDungeonLevelEnemyNum = 0;
    int dungeonLevelEnemyKilledNum = 0;

    std::unique_ptr<UnitRoster> roster;
    std::unique_ptr<SpeedUpDisplay> speedUp;
    /// On the main line only.
    std::unique_ptr<TreasureChest> chest;
    /// In a boss event only.
    std::unique_ptr<BossCountdown> bossCountdown;
};

} // namespace Orbek
