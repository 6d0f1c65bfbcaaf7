/*
 * Puts a card's pictures and level on the widgets of a cell. Bind comes first, since it sets the
 * widget pointers that the other two methods use. Show takes the pictures from the card data but
 * the level from the player's collection, through ShowLevel, which a cell can also call alone when
 * just the level has changed.
 */
#include "progression/cards/CardFace.h"

#include "core/assets/LoadCaches.h"
#include "core/forms/UIBehavior.h"
#include "core/text/LocalizationText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/cards/Cards.h"

namespace Orbek {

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
    ShowLevel(card.Id);
}

void CardFace::ShowLevel(int cardId) const {
    SetLocalText(levelText, TextId::UICardSkillCell_levelText, Cards::Collected(cardId).Item2);
}

} // namespace Orbek
