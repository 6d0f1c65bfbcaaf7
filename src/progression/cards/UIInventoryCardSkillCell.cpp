/*
 * Shows one card of the collection, locked or owned, both in the page's inventory and inside the
 * detail popup. ConfigureCell fixes the card, its lock state and its click, then calls RefreshUI
 * for what can change later: level, copies and marks. RefreshUI reads the profile afresh and runs
 * again when an event names this card or when the popup calls it. A change of the lock state needs
 * ConfigureCell again.
 */
#include "progression/cards/UIInventoryCardSkillCell.h"

#include "core/events/ScreenEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/text/LocalizationText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/cards/Cards.h"

namespace Orbek {

void UIInventoryCardSkillCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    face.Bind(widgets, "contentBg", "showIcon");
    widgets.Bind(content, "content");
    widgets.Bind(isEquiped, "isEquiped");
    widgets.Bind(newBg, "newBg");
    widgets.Bind(upgradeArrow, "upgradeArrow");
    widgets.Bind(lockIcon, "lockIcon");
    widgets.Bind(cardCollectText, "cardCollectText");
    widgets.Bind(cardCollectSlider, "cardCollectSlider");
    widgets.Bind(cardSkillBtn, "cardSkillBtn");
    widgets.Bind(lockBtn, "lockBtn");
}

void UIInventoryCardSkillCell::ConfigureCell(int cardId, bool btnOnClick) {
    cardSkillId = cardId;
    face.Show(*Data::Cards().GetCardData(cardId));
    // Has to follow Show, which loads the sprite that the locked look shares.
    lockIcon->SetSprite(face.icon->GetSprite());

    const bool islock = Cards::Collected(cardId).Item1;
    lockBtn->GetNode().SetActive(islock);
    content->SetActive(!islock);
    if (btnOnClick) {
        // Only the button of the visible look is connected; the popup passes false and connects
        // neither.
        Button& button = islock ? *lockBtn : *cardSkillBtn;
        button.SetInteractable(true);
        button.clicked.Connect(WhileActive(), [cardId] { Cards::OpenDetail(cardId); });
    }
    RefreshUI();
    // Drops the earlier subscription, so that a cell configured twice still redraws once per
    // event.
    eventSubscriber.UnSubscribeAll();
    eventSubscriber.Subscribe(this, &UIInventoryCardSkillCell::OnRefreshCardCell);
}

void UIInventoryCardSkillCell::RefreshUI() {
    face.ShowLevel(cardSkillId);
    if (const std::optional<int> needed = Cards::CopiesForNextLevel(cardSkillId)) {
        const int copies = Cards::Collected(cardSkillId).Item3;
        // Copies can exceed the need while an upgrade waits: 12 of 10 gives 1.2 here and "12/10"
        // in the text.
        cardCollectSlider->SetValue(static_cast<float>(copies) / static_cast<float>(*needed));
        cardCollectText->SetText(fmt::format("{0}/{1}", copies, *needed));
    } else {
        // No next level: the bar is emptied and the text for the maximum replaces the count.
        cardCollectSlider->SetValue(0);
        SetLocalText(cardCollectText, TextId::UICardSkillCell_maxText);
    }
    const Data::DataPlayer& player = Player();
    isEquiped->SetActive(player.CheckCardSkillEquipped(static_cast<EnumCard>(cardSkillId)));
    upgradeArrow->SetActive(Cards::CanUpgrade(cardSkillId));
    // A card without an entry counts as not looked at, so its mark stays until the detail popup
    // records the visit.
    newBg->SetActive(!player.userData.hasLookedCardDetail.ValueOr(cardSkillId, false));
}

void UIInventoryCardSkillCell::OnRefreshCardCell(const RefreshCardCellEventArgs& event) {
    if (event.CardId == cardSkillId)
        RefreshUI();
}

} // namespace Orbek
