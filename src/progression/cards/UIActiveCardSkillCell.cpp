/*
 * Shows one entry of the player's slot list in one of three states and sells the locked one.
 * OnCreate binds the widgets, then ConfigureCell turns on the node for the state and goes on to
 * ShowCard or ShowOffer, which connect the button and the event for that state. Buying a slot
 * changes the list in the profile and fires an event, to which the card page answers by building
 * new cells.
 */
#include "progression/cards/UIActiveCardSkillCell.h"

#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/util/IntStringUtility.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/cards/Cards.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

constexpr int SecondSlotPrice = 50;

/// Of the locked slot, which is the last: each costs twice the one before.
int SlotPrice() {
    // With two slots in the list the locked one costs 50 * 2^0 = 50, with three 100, with four
    // 200. The price follows from the length of the list, so it changes as soon as a slot is
    // added.
    const auto slots = static_cast<int>(Player().userData.cardSkillSlots.size());
    return static_cast<int>(std::ldexp(SecondSlotPrice, slots - 2));
}

} // namespace

void UIActiveCardSkillCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    face.Bind(widgets, "bg", "icon");
    widgets.Bind(numText, "numText");
}

void UIActiveCardSkillCell::ConfigureCell(int slotId) {
    const auto& slots = Player().userData.cardSkillSlots;
    const SkillSlotState state = slots.at(static_cast<std::size_t>(slotId)).skillSlotState;
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    // A cell shows one of these three nodes at a time; a free slot needs no more than that.
    widgets.Get<Node>("content").SetActive(state == SkillSlotState::Equipped);
    widgets.Get<Node>("addImage").SetActive(state == SkillSlotState::Free);
    widgets.Get<Node>("lockBg").SetActive(state == SkillSlotState::Lock);
    if (state == SkillSlotState::Equipped)
        ShowCard(slotId);
    else if (state == SkillSlotState::Lock)
        ShowOffer();
}

void UIActiveCardSkillCell::ShowCard(int slotId) {
    cardSkillData = Player().GetSkillDataInSlot(slotId);
    if (!cardSkillData)
        return Log::Error("skillId错误!!! {0}", slotId);
    face.Show(*cardSkillData);
    UIBehavior::Of(GetNode()).Get<Button>("cardSkillBtn").clicked.Connect(WhileAlive(), [this] {
        Cards::OpenDetail(cardSkillData->Id);
    });
    // Subscribed only once cardSkillData is set, because the handler reads its Id without a test.
    eventSubscriber.Subscribe(this, &UIActiveCardSkillCell::OnRefreshActiveCardSkillCell);
}

void UIActiveCardSkillCell::ShowOffer() {
    numText->SetText(" " + IntStringUtility::IntToString(SlotPrice()));
    OnRefreshLockCardSkillCellUI();
    UIBehavior::Of(GetNode()).Get<Button>("unlockBtn").clicked.Connect(WhileAlive(), [this] { unlockCardSkillSlot(); });
    eventSubscriber.Subscribe<PlayerDiamondChangeEventArgs>(this, &UIActiveCardSkillCell::OnRefreshLockCardSkillCellUI);
}

void UIActiveCardSkillCell::OnRefreshActiveCardSkillCell(const RefreshActiveCardSkillCellEventArgs& event) {
    if (event.SkillId == cardSkillData->Id)
        face.ShowLevel(event.SkillId);
}

void UIActiveCardSkillCell::OnRefreshLockCardSkillCellUI() {
    Cards::TintPrice(*numText, SlotPrice());
}

void UIActiveCardSkillCell::unlockCardSkillSlot() {
    Data::DataPlayer& player = Player();
    // Taken before the list grows; afterwards SlotPrice would give the price of the next slot.
    const int price = SlotPrice();
    if (player.userData.gem < price)
        return GameEntry::Event().Fire<PlayerGemsShortageEventArgs>(this);

    SoundExtension::PlaySound(EnumSound::button);
    player.AddGem(-price, "UnlockCardSkillSlot");
    auto& slots = player.userData.cardSkillSlots;
    // The slot for sale is the last one, so it is the one that becomes free.
    slots.back().skillSlotState = SkillSlotState::Free;
    // The next locked slot goes on offer until the list holds MaxCardSlots; from then on no cell
    // shows an offer.
    if (slots.size() < Data::MaxCardSlots)
        slots.push_back({SkillSlotState::Lock});
    // The page destroys its slot cells in answer, this one among them, so the lines below use no
    // member of the cell.
    GameEntry::Event().Fire<RefreshActiveCardSkillEventArgs>(this);
    TDTracking::Instance().UnlockCardSlotEvent(Cards::UsableSlotCount());
    player.SaveData();
}

} // namespace Orbek
