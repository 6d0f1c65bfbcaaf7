/*
 * Shows one card in a popup and lets the player upgrade, equip or remove it. OnOpen stores the
 * card's id first, because the later steps and the button handlers work from it, and connects the
 * card actions only for a card that is not locked. Refresh redraws the popup from the profile, so
 * an action changes the profile before it redraws. Events carry the change to the page behind: one
 * for the inventory cell, another for the slot cell or the whole slot row.
 */
#include "progression/cards/UICardSkillDetailPopupForm.h"

#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "progression/cards/Cards.h"
#include "progression/cards/UIInventoryCardSkillCell.h"
#include "screens/common/Click.h"
#include "screens/common/RisingTip.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

/// With the effect of the card's present level.
std::string Describe(int cardId) {
    const float value = Data::Cards().GetCardEffectValue(cardId, Cards::Collected(cardId).Item2);
    // A whole value is written without decimals, any other with two: 5 gives "5" and 2.5 gives
    // "2.50".
    const int decimals = value == std::trunc(value) ? 0 : 2;
    return Data::FillValue(Data::Cards().GetCardData(cardId)->Description(),
                           fmt::format("<color=#32ff00>{0:.{1}f}</color>", value, decimals));
}

int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character and add nothing. A lead byte from 0xF0
        // up begins a four-byte character, which takes two UTF-16 units; other lead bytes count as
        // one.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

float UICardSkillDetailPopupForm::PopupHeightFor(std::string_view description) {
    // The tags that Describe puts around the value add 15 + 8 = 23 units. A text of 40 visible
    // characters therefore counts as 63 and gets 750, although it would get 716 without them.
    const int length = Utf16Length(description);
    return length >= 90 ? 845.0f : length >= 55 ? 750.0f : 716.0f;
}

void UICardSkillDetailPopupForm::Configure(const Properties& properties) {
    UGuiFormEx::Configure(properties);
    properties.Read("obtainedCellPosition", obtainedCellPosition);
    properties.Read("lockedCellPosition", lockedCellPosition);
}

void UICardSkillDetailPopupForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    Widgets().Bind(cardSkillCell, "UIInventoryCardSkillCell");
    Widgets().Bind(popupBg, "popupBg");
    Widgets().Bind(skillDesc, "skillDesc");
    Widgets().Bind(upgradeBtn, "upgradeBtn");
    Widgets().Bind(equipBtn, "equipBtn");
    Widgets().Bind(removeBtn, "removeBtn");
}

void UICardSkillDetailPopupForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // Throws if the form is opened with anything but a CardDetailParam.
    const auto [cardId, islock] = std::any_cast<CardDetailParam>(userData);
    cardSkillId = cardId;
    // False keeps the cell from connecting its own button, which would open this popup again from
    // inside itself.
    cardSkillCell->ConfigureCell(cardId, false);
    Widgets()
        .Get<UIRect>("UIInventoryCardSkillCell")
        .SetAnchoredPosition(islock ? lockedCellPosition : obtainedCellPosition);
    SetLocalText(Widgets().Get<Label>("titleText"), Data::Cards().GetCardData(cardId)->Title());
    Widgets().Get<Node>("lockedText").SetActive(islock);
    Widgets().Get<Node>("fullTipsBg").SetActive(false);

    // A locked card counts as not equipped, so it shows the equip button, which is then disabled.
    const bool isEquipped = !islock && Player().CheckCardSkillEquipped(static_cast<EnumCard>(cardId));
    removeBtn->GetNode().SetActive(isEquipped);
    equipBtn->GetNode().SetActive(!isEquipped);
    equipBtn->SetInteractable(!islock);
    if (!islock) {
        OfferActions();
        // Runs before Refresh, so that the popup's own cell is redrawn without its mark for a new
        // card.
        MarkAsSeen();
    }
    ConnectClick(Widgets().Get<Button>("closeBtn"), WhileOpen(), [this] { Close(); });
    Refresh();
}

void UICardSkillDetailPopupForm::OfferActions() {
    // Decided once per opening. That is enough, because equipping and removing both close the
    // popup, and an upgrade leaves the slots as they are. With no usable slot left, the equip
    // button shows a tip instead.
    if (Player().EquippedCardSkillNum() < Cards::UsableSlotCount())
        ConnectClick(*equipBtn, WhileOpen(), [this] { OnEquipOrRemoveBtnClick(); });
    else
        equipBtn->clicked.Connect(WhileOpen(), [this] { ShowRisingTip(Widgets(), WhileOpen()); });
    ConnectClick(*removeBtn, WhileOpen(), [this] { OnEquipOrRemoveBtnClick(); });
    upgradeBtn->clicked.Connect(WhileOpen(), [this] { Upgrade(); });
}

void UICardSkillDetailPopupForm::MarkAsSeen() {
    // exchange stores true and returns the earlier value, so the event goes out only the first
    // time the card is looked at.
    if (!std::exchange(Player().userData.hasLookedCardDetail[cardSkillId], true))
        GameEntry::Event().Fire<RefreshCardCellEventArgs>(this, cardSkillId);
}

void UICardSkillDetailPopupForm::Refresh() {
    cardSkillCell->RefreshUI();
    const std::string description = Describe(cardSkillId);
    SetLocalText(skillDesc, description);
    popupBg->SetSize(AxisY, PopupHeightFor(description));
    upgradeBtn->SetInteractable(Cards::CanUpgrade(cardSkillId));
}

void UICardSkillDetailPopupForm::RefreshUIAndCell() {
    Refresh();
    GameEntry::Event().Fire<RefreshCardCellEventArgs>(this, cardSkillId);
    GameEntry::Event().Fire<RefreshActiveCardSkillCellEventArgs>(this, cardSkillId);
}

void UICardSkillDetailPopupForm::OnEquipOrRemoveBtnClick() {
    Data::DataPlayer& player = Player();
    // Both buttons lead here; whether the card is equipped at this moment decides what happens.
    if (const auto card = static_cast<EnumCard>(cardSkillId); player.CheckCardSkillEquipped(card))
        player.RemoveCardSkill(card);
    else
        player.EquipCardSkill(card);
    GameEntry::Event().Fire<RefreshCardCellEventArgs>(this, cardSkillId);
    GameEntry::Event().Fire<RefreshActiveCardSkillEventArgs>(this);
    Close();
}

void UICardSkillDetailPopupForm::Upgrade() {
    SoundExtension::PlaySound(EnumSound::Levelup_1);
    // Tested again at the click; it also guarantees that CopiesForNextLevel has a value to
    // dereference below.
    if (!Cards::CanUpgrade(cardSkillId))
        return;
    Data::CollectedCard& card = Cards::Collected(cardSkillId);
    // The copies go before the level rises, because CopiesForNextLevel reads the current level.
    // With 13 copies and a next level that takes 10, the card keeps 3; after the increment the
    // cost would be that of the level beyond.
    card.Item3 -= *Cards::CopiesForNextLevel(cardSkillId);
    ++card.Item2;

    RefreshUIAndCell();
    Widgets().Get<UIParticles>("upgradeSparkles").Play();
    TDTracking::Instance().CardUpgradeEvent(Data::Cards().GetCardData(cardSkillId)->Title(), card.Item2);
}

} // namespace Orbek
