/*
 * Runs the card page: a scrolling row of slots, the inventory, and the two draw buttons. OnOpen
 * connects the buttons, builds both lists from the profile and then subscribes to the events that
 * redraw parts of the page. Gem changes update the prices, a change of slots or equipment rebuilds
 * the slot row, and the closing blind box has the inventory rebuilt. OnClose destroys the cells,
 * so the next opening starts from empty lists.
 */
#include "progression/cards/UICardSkillForm.h"

#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "engine/platform/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "progression/cards/Cards.h"
#include "progression/cards/UIActiveCardSkillCell.h"
#include "progression/cards/UIInventoryCardSkillCell.h"
#include "screens/common/Click.h"
#include "screens/common/Guide.h"
#include "services/analytics/Tracking.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

/// The slot row shows four cells, and an arrow moves it by three.
constexpr float SlotViewWidth = 520;
constexpr float CellsInView = 4;
constexpr float CellsPerStep = 3;
/// A row that is longer than its view by no more than this stays where it is.
constexpr float ScrollSlack = 20;

} // namespace

UICardSkillForm::UICardSkillForm() : TabPageForm(MainFormToggleType::cardSkill, "UIMainForm_CardSkillTitle") {}

void UICardSkillForm::Configure(const Properties& properties) {
    slotCellTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("slotCellTemplate"));
    inventoryCellTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("inventoryCellTemplate"));
}

void UICardSkillForm::OnInit(const std::any& userData) {
    TabPageForm::OnInit(userData);
    Widgets().Bind(oneBtn, "oneBtn");
    Widgets().Bind(tenBtn, "tenBtn");
    Widgets().Bind(acitveNumText, "activeNumText");
    content = &Widgets().Get<ScrollView>("activeCards").Content();
    inventory = &Widgets().Get<ScrollView>("ownedCards").Content();
}

void UICardSkillForm::OnOpen(const std::any& userData) {
    TabPageForm::OnOpen(userData);
    Tracking::Instance().UIEvent("Open_CardSkillForm");

    ConnectClick(*oneBtn, WhileOpen(), [this] { OnOneBtnClicked(); });
    ConnectClick(*tenBtn, WhileOpen(), [this] { OnTenBtnClicked(); });
    ConnectClick(Widgets().Get<Button>("leftBtn"), WhileOpen(), [this] { ScrollLeft(); });
    ConnectClick(Widgets().Get<Button>("rightBtn"), WhileOpen(), [this] { ScrollRight(); });
    // Builds the slot row, which also measures the cell width that the two scroll methods need.
    RefreshCardSkillSlotUI();
    BuildInventory();
    OnRefreshUI();

    Subscribe(&UICardSkillForm::OnUIFormOpened);
    Subscribe<PlayerDiamondChangeEventArgs>(&UICardSkillForm::OnRefreshUI);
    Subscribe<RefreshActiveCardSkillEventArgs>(&UICardSkillForm::RefreshCardSkillSlotUI);
    Subscribe<UIUnlockCardSkillRewardFormCloseEventArgs>(&UICardSkillForm::OnShowGuideUI);

    // Until the profile records this reward, the page opens the reward form on top of itself. The
    // subscriptions above are in place by then, so its closing is heard and leads to the guide.
    if (!Player().userData.unlockRewardInfo.ValueOr(EnumFunction::Card_Unlock, false))
        UIExtension::OpenUIForm(EnumUIForm::UIUnlockCardSkillRewardForm);
}

void UICardSkillForm::OnClose(bool isShutdown) {
    TabPageForm::OnClose(isShutdown);
    content->GetNode().DestroyChildren();
    inventory->GetNode().DestroyChildren();
}

void UICardSkillForm::RefreshCardSkillSlotUI() {
    const Data::DataPlayer& player = Player();
    // The cells are configured once each, so a change of the slots replaces them all instead of
    // updating them.
    content->GetNode().DestroyChildren();
    for (int slotId = 0; slotId < std::ssize(player.userData.cardSkillSlots); ++slotId) {
        Node& cell = slotCellTemplate->Instantiate(&content->GetNode());
        cell.GetComponent<UIActiveCardSkillCell>()->ConfigureCell(slotId);
        // The slot cells come from one template, so the width of the last one built serves for the
        // row.
        activeCardSkillCellWidth = cell.GetComponent<UIRect>()->Width();
    }
    // The second number leaves out the locked slot, although that slot has a cell in the row.
    acitveNumText->SetText(fmt::format("{0}/{1}", player.EquippedCardSkillNum(), Cards::UsableSlotCount()));
}

void UICardSkillForm::BuildInventory() {
    inventory->GetNode().DestroyChildren();
    // Locked cards get a cell too; ConfigureCell decides which of the two looks it has.
    for (const auto& [cardId, collected] : Player().userData.CollectedCardSkills) {
        Node& cell = inventoryCellTemplate->Instantiate(&inventory->GetNode());
        cell.GetComponent<UIInventoryCardSkillCell>()->ConfigureCell(cardId, true);
    }
}

void UICardSkillForm::ScrollLeft() {
    Vec2 position = content->AnchoredPosition();
    // The position is 0 at the left end and negative when scrolled. Take cells 130 wide: at -520
    // the sum is 1040, more than 7 * 130 = 910, so the row moves to -130. At -390 it is exactly
    // 910, and the row goes to 0, which keeps it from passing its left end.
    if (SlotViewWidth - position.x > (CellsInView + CellsPerStep) * activeCardSkillCellWidth)
        position.x += CellsPerStep * activeCardSkillCellWidth;
    else
        position.x = 0;
    content->SetAnchoredPosition(position);
}

void UICardSkillForm::ScrollRight() {
    Vec2 position = content->AnchoredPosition();
    // The sum is what remains of the row from the left edge of the view on. Ten cells of 130 make
    // 1300: the first click gives -390, and at the second the sum is 910, so the row goes to its
    // end at 520 - 1300 = -780. Further clicks leave it there. A row of up to 540 does not move.
    if (content->Width() + position.x > (CellsInView + CellsPerStep) * activeCardSkillCellWidth)
        position.x -= CellsPerStep * activeCardSkillCellWidth;
    else if (content->Width() > SlotViewWidth + ScrollSlack)
        position.x = SlotViewWidth - content->Width();
    content->SetAnchoredPosition(position);
}

void UICardSkillForm::OnUIFormOpened(const UIFormOpenedEventArgs& event) {
    // Builds new cells because a draw can unlock a card, and the lock state is read in
    // ConfigureCell, not in RefreshUI.
    if (event.OpenedUIForm == EnumUIForm::UIBlindboxStierCardSkillForm)
        BuildInventory();
}

void UICardSkillForm::OnShowGuideUI() {
    // Sets whether the button is interactable from the present gems, which the next line tests;
    // the guide points at it only if the player can pay for a draw.
    OnRefreshUI();
    if (oneBtn->Interactable())
        Guide::Point(this, oneBtn->GetNode(), GuideStep::CardSkillUnlock);
}

} // namespace Orbek
