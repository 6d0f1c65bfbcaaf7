/*
 * Spins a light round the wheel and settles which two kinds the player is offered. OnOpen checks
 * its data, fills the cells and starts the spin, whose tween feeds SetSelIndex until FinishAnim
 * blinks two neighbours and opens UIChooseUnitForm with their kinds. The result is drawn before
 * the light moves, so cutting the spin short does not change it. The form stays open behind the
 * pick until ChooseUnitCellEventArgs closes it.
 */
#include "screens/hud/UILuckyUnitForm.h"

#include "core/events/BattleEvents.h"
#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "data/managers/DataUnit.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "screens/common/Click.h"
#include "screens/hud/UIChooseUnitForm.h"
#include "screens/hud/UILuckyUnitCell.h"

namespace Orbek {

void UILuckyUnitForm::Configure(const Properties& properties) {
    BattlePopupForm::Configure(properties);
    properties.Read("onTime", onTime);
    properties.Read("offTime", offTime);
    properties.Read("animTime", animTime);
    properties.Read("laps", laps);
}

void UILuckyUnitForm::OnInit(const std::any& userData) {
    BattlePopupForm::OnInit(userData);
    Widgets().Bind(continueBtn, "continueBtn");
    uILuckyUnitCells = Widgets().Get<Node>("turntable").GetComponentsInChildren<UILuckyUnitCell>();
}

void UILuckyUnitForm::OnOpen(const std::any& userData) {
    BattlePopupForm::OnOpen(userData);
    const auto* unitDatas = std::any_cast<LockedUnits>(&userData);
    // An empty set has to stop here, since FillCells takes an index modulo the number of kinds.
    if (!unitDatas || unitDatas->empty()) {
        Log::Error("数据为空！！！");
        Close();
        return;
    }
    FillCells(*unitDatas);
    continueBtn->SetInteractable(true);
    ConnectClick(*continueBtn, WhileOpen(), [this] { OnContinueBtnClick(); });
    Subscribe<ChooseUnitCellEventArgs>(&UILuckyUnitForm::OnUnitChosen);
    Rotate();
}

// The modulo lets FinishAnim ask for the cell after the last: with 8 cells, index 8 is cell 0.
UILuckyUnitCell& UILuckyUnitForm::CellAt(int index) const {
    return *uILuckyUnitCells[static_cast<std::size_t>(index % CellsCount())];
}

void UILuckyUnitForm::FillCells(const LockedUnits& unitDatas) {
    std::vector<const Data::UnitData*> kinds;
    for (const auto& [id, unit] : unitDatas) {
        Log::Info("{0}", unit->Name());
        kinds.push_back(unit);
    }
    // Kinds repeat when there are fewer of them than cells: with four kinds, cell 5 shows kind 1.
    for (std::size_t i = 0; i < uILuckyUnitCells.size(); ++i)
        uILuckyUnitCells[i]->ConfigureCell(*kinds[i % kinds.size()]);
    // The last cell is the first one's neighbour, so the two must differ whatever the number of cells.
    if (kinds.size() == 3)
        uILuckyUnitCells.back()->ConfigureCell(*kinds[1]);
}

void UILuckyUnitForm::Rotate() {
    selIndex = 0;
    resultIndex = Random::Range(0, CellsCount());
    const auto select = [this](int index) { SetSelIndex(index); };
    // With 8 cells, one lap and a result of 3, the value climbs from 0 to 11, and 11 % 8 is cell
    // 3.
    tween = Tween::IntValue(0, resultIndex + CellsCount() * laps, animTime, select, Ease::InOutQuad)
                .Then([this] { FinishAnim(); })
                .Unscaled()
                .Id("Rotate")
                .Play(WhileOpen());
}

void UILuckyUnitForm::SetSelIndex(int value) {
    const int index = value % CellsCount();
    // The tween can report one value on several frames. Without this check the cell would relight
    // and the sound restart each time.
    if (index == selIndex)
        return;
    selIndex = index;
    CellAt(index).selON(onTime, offTime);
    SoundExtension::PlaySound(EnumSound::LuckyWheel);
}

void UILuckyUnitForm::FinishAnim() {
    // One spin gives one pick.
    continueBtn->SetInteractable(false);

    const UILuckyUnitCell& first = CellAt(resultIndex);
    const UILuckyUnitCell& second = CellAt(resultIndex + 1);
    const OfferedUnits result{&first.Unit(), &second.Unit()};
    // The wait, 0.7 seconds by default, lets the last lit cell finish its fades before the blink
    // drives the same image.
    Tween::Wait(onTime + offTime)
        .Then(first.WinningBlink())
        .With(second.WinningBlink())
        .Then([result] { UIExtension::OpenUIForm(EnumUIForm::UIChooseUnitForm, result); })
        .Unscaled()
        .Play(WhileOpen());
}

void UILuckyUnitForm::OnContinueBtnClick() {
    // The spin has to end first, or its light would go on moving during the blink.
    tween.Kill();
    FinishAnim();
}

} // namespace Orbek
