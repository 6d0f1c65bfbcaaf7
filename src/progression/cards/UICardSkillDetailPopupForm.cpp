#include "progression/cards/UICardSkillDetailPopupForm.h"

#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "progression/cards/UIInventoryCardSkillCell.h"
#include "screens/common/RisingTip.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

/// A locked card sits lower, under the note that says so.
constexpr Vec2 ObtainedCellPosition{0, -291};
constexpr Vec2 LockedCellPosition{0, -345};

/// With the effect of the card's present level.
std::string Describe(int cardId) {
    const float value = Cards::Table().GetCardEffectValue(cardId, Cards::Collected(cardId).Item2);
    const int decimals = value == std::trunc(value) ? 0 : 2;
    return Data::FillValue(Cards::Table().GetCardData(cardId)->Description(),
                           fmt::format("<color=#32ff00>{0:.{1}f}</color>", value, decimals));
}

int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

float UICardSkillDetailPopupForm::PopupHeightFor(std::string_view description) {
    const int length = Utf16Length(description);
    return length >= 90 ? 845.0f : length >= 55 ? 750.0f : 716.0f;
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
    const auto [cardId, islock] = std::any_cast<CardDetailParam>(userData);
    cardSkillId = cardId;
    cardSkillCell->ConfigureCell(cardId, false);
    Widgets()
        .Get<UIRect>("UIInventoryCardSkillCell")
        .SetAnchoredPosition(islock ? LockedCellPosition : ObtainedCellPosition);
    SetLocalText(Widgets().Get<Label>("titleText"), Cards::Table().GetCardData(cardId)->Title());
    Widgets().Get<Node>("lockedText").SetActive(islock);
    Widgets().Get<Node>("fullTipsBg").SetActive(false);

    const bool isEquipped = !islock && Cards::Player().CheckCardSkillEquipped(static_cast<EnumCard>(cardId));
    removeBtn->GetNode().SetActive(isEquipped);
    equipBtn->GetNode().SetActive(!isEquipped);
    equipBtn->SetInteractable(!islock);
    if (!islock) {
        OfferActions();
        MarkAsSeen();
    }
    Widgets().Get<Button>("closeBtn").clicked.Connect(WhileOpen(), [this] {
        SoundExtension::PlaySound(EnumSound::button);
        Close();
    });
    Refresh();
}

void UICardSkillDetailPopupForm::OfferActions() {
    if (Cards::Player().EquippedCardSkillNum() < Cards::UsableSlotCount())
        equipBtn->clicked.Connect(WhileOpen(), [this] { OnEquipOrRemoveBtnClick(); });
    else
        equipBtn->clicked.Connect(WhileOpen(), [this] { ShowRisingTip(Widgets(), WhileOpen()); });
    removeBtn->clicked.Connect(WhileOpen(), [this] { OnEquipOrRemoveBtnClick(); });
    upgradeBtn->clicked.Connect(WhileOpen(), [this] { Upgrade(); });
}

void UICardSkillDetailPopupForm::MarkAsSeen() {
    if (!std::exchange(Cards::Player().userData.hasLookedCardDetail[cardSkillId], true))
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
    SoundExtension::PlaySound(EnumSound::button);
    Data::DataPlayer& player = Cards::Player();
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
    if (!Cards::CanUpgrade(cardSkillId))
        return;
    Data::CollectedCard& card = Cards::Collected(cardSkillId);
    card.Item3 -= *Cards::CopiesForNextLevel(cardSkillId);
    ++card.Item2;

    RefreshUIAndCell();
    Widgets().Get<UIParticles>("upgradeSparkles").Play();
    TDTracking::Instance().CardUpgradeEvent(Cards::Table().GetCardData(cardSkillId)->Title(), card.Item2);
}

} // namespace Orbek
