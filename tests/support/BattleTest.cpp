/*
 * Drives battles by firing the game's own events and ticking a set number of times. `StartRun` or
 * `StartArena` comes first, since the other helpers reach the field through the current level
 * control. Both `Spawn` overloads look up a table row and meet in `Show`, which puts the unit on
 * its side and hands back a handle. A run is ended by killing a side or abandoning it, and left
 * through the settlement screen.
 */
#include "support/BattleTest.h"

#include "core/forms/UGuiForm.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "data/managers/DataUnit.h"
#include "framework/entities/EntityManager.h"

namespace Orbek {
namespace {

void CloseTabPage() {
    for (const EnumUIForm page : {EnumUIForm::UIBattlePrepareForm, EnumUIForm::UIDungeonsForm})
        if (UGuiForm* form = UIExtension::GetUIForm(page))
            form->Close();
}

} // namespace

void BattleTest::StartRun(LevelType type, int episodeOrTier, int level, int bossMap) {
    CloseTabPage();
    Profile().isBossLevel = false;
    Fire<LoadLevelEventArgs>(type, episodeOrTier, level, bossMap);
    UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(false, type, episodeOrTier, level, bossMap));
    Fire<SendTroopEventArgs>(static_cast<int>(EnumUnit::Warrior), false);
    Ticks(2);
}

void BattleTest::StartArena() {
    CloseTabPage();
    Fire<LoadLevelEventArgs>(LevelType::MainLine, 1, 1, 1);
    Ticks(2);
    // A unit that is hidden without being removed goes on counting for its side, and nobody can find it.
    const Unit placeholder = Spawn(EnumUnit::Warrior, Vec2(0.0f));
    Battle().HideEntity(placeholder->Id());
    // The enemies are hidden in the same way, so both sides keep their count on a field that looks
    // empty. The loop walks a snapshot because hiding units may change the field itself.
    for (const EntityUnitLogicBase* enemy : Enemies().Snapshot())
        Battle().HideEntity(enemy->Id());
}

BattleTest::Unit BattleTest::Spawn(EnumUnit kind, Vec2 position, const Tuning& tuning) {
    const auto* row = GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(static_cast<int>(kind));
    return Show(BattlingUnit(*row), false, position, tuning);
}

BattleTest::Unit BattleTest::Spawn(Foe kind, Vec2 position, const Tuning& tuning) {
    const auto* row = GameEntry::Data().GetData<Data::DataUnit>().GetEnemyData(static_cast<int>(kind));
    return Show(BattlingUnit(*row), true, position, tuning);
}

BattleTest::Unit BattleTest::Show(BattlingUnit unit, bool isEnemy, Vec2 position, const Tuning& tuning) {
    // Has to come before the entity data is made: that gets its own copy of the unit, so a later
    // change to `unit` would not reach the field.
    if (tuning)
        tuning(unit);
    const std::optional<int> serialId = Battle().ShowUnit(
        EntityDataUnit::Create(std::make_shared<BattlingUnit>(unit), isEnemy, position, Battle()), EnemyType::Brick);
    Ticks(1);
    // A refused unit has no serial id, and one that left within the tick is not found on its side;
    // both end in the exception below.
    EntityUnitLogicBase* shown = serialId ? (isEnemy ? Enemies() : Ours()).Find(*serialId) : nullptr;
    if (!shown)
        throw PlaytestError("The unit did not join the battle.");
    return {*shown, shown->WhileShown()};
}

void BattleTest::Dummy(BattlingUnit& unit) {
    unit.CharacterType = BattlingUnit::Obstacle;
    unit.MaxHealth = 100'000;
}

void BattleTest::Kill(EntityUnitLogicBase& unit) {
    unit.BePoison(200);
}

void BattleTest::KillAll(const UnitField& side) {
    side.ForEach(Kill);
}

void BattleTest::WinField() {
    KillAll(Enemies());
    // Two ticks pass before the dead leave the field, and the rest let the battle react to the
    // empty side.
    Ticks(4);
}

void BattleTest::LoseArmy() {
    KillAll(Ours());
    Ticks(6);
}

void BattleTest::Abandon() {
    Fire<PauseSettleLevelEventArgs>();
    Ticks(4);
}

void BattleTest::LeaveSettlement() {
    // A failed assertion returns from this helper only; the test that called it runs on.
    ASSERT_TRUE(WaitForForm(EnumUIForm::UISettlementForm, 1));
    Wait(0.5);
    Tap("UISettlementForm/home_btn");
    ExpectStoppedAndEmpty();
}

void BattleTest::ExpectStoppedAndEmpty() {
    EXPECT_EQ(Battle().State(), BattleState::Stop);
    EXPECT_EQ(Ours().Size(), 0);
    EXPECT_EQ(Enemies().Size(), 0);
    // Counts entities of every kind, so anything left behind fails here even when both sides are
    // empty.
    EXPECT_EQ(GameEntry::Entity().EntityCount(), 0);
}

void BattleTest::Ticks(int count) {
    for (int i = 0; i < count; ++i)
        game->Tick();
}

} // namespace Orbek
