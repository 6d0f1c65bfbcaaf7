/*
 * Gives the card screens one place to read a card's state and to draw it. The functions of `Cards`
 * look up the player's data and the card table afresh on each call, while `CardFace` holds widgets
 * only. A face must be bound before it is shown, as its pointers start out null.
 */
#include "progression/cards/CardCommon.h"

#include "core/assets/LoadCaches.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/cards/UICardSkillDetailPopupForm.h"
#include "screens/common/PriceColor.h"

namespace Orbek {

Data::DataPlayer& Cards::Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

const Data::DataCard& Cards::Table() {
    return GameEntry::Data().GetData<Data::DataCard>();
}

Data::CollectedCard& Cards::Collected(int cardId) {
    return Player().userData.CollectedCardSkills[cardId];
}

// The id must be in the card table. With a highest level of 5, a card at level 4 gives the
// `CardNum` of the row for level 5, and one at level 5 gives nothing.
std::optional<int> Cards::CopiesForNextLevel(int cardId) {
    const int level = Collected(cardId).Item2;
    if (level >= Table().GetCardData(cardId)->MaxLevel())
        return std::nullopt;
    return Table().GetCardLevelData(level + 1)->CardNum;
}

bool Cards::CanUpgrade(int cardId) {
    const std::optional<int> needed = CopiesForNextLevel(cardId);
    // Exactly enough copies will do: 10 of 10 passes, 9 does not.
    return needed && Collected(cardId).Item3 >= *needed;
}

int Cards::UsableSlotCount() {
    const auto isUsable = [](const Data::CardSkillSlot& slot) { return slot.skillSlotState != SkillSlotState::Lock; };
    return static_cast<int>(std::ranges::count_if(Player().userData.cardSkillSlots, isUsable));
}

void Cards::TintPrice(Label& label, int price) {
    // A price equal to the player's gems counts as payable.
    label.SetColor(PriceColor(price <= Player().userData.gem, ShortageColor));
}

void Cards::OpenDetail(int cardId) {
    SoundExtension::PlaySound(EnumSound::button);
    UIExtension::OpenUIForm(EnumUIForm::UICardSkillDetailPopupForm, CardDetailParam{cardId, Collected(cardId).Item1});
}

void CardFace::Bind(const UIBehavior& widgets, std::string_view frameName, std::string_view iconName) {
    widgets.Bind(frame, frameName);
    widgets.Bind(icon, iconName);
    widgets.Bind(textBg, "textBg");
    widgets.Bind(levelText, "levelText");
}

void CardFace::Show(const Data::CardData& card) const {
    frame->SetSprite(Data::DataCard::CardQualityBg(card.Rarity));
    textBg->SetSprite(Data::DataCard::CardQualityLevelBg(card.Rarity));
    icon->SetSprite(SpriteLoadManage::Sprite("CardSkillIcon", card.Icon));
    // `ShowLevel` can also be called alone when only the level has changed.
    ShowLevel(card.Id);
}

void CardFace::ShowLevel(int cardId) const {
    SetLocalText(levelText, TextId::UICardSkillCell_levelText, Cards::Collected(cardId).Item2);
}

} // namespace Orbek
