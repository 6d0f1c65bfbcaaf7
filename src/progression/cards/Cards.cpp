/*
 * Answers the card screens' questions from the player's profile and the card tables, and keeps no
 * state of its own. Collected gives a reference into the profile, so a write through it changes
 * the player's data; in that entry Item1 is the lock flag, Item2 the level and Item3 the copies in
 * hand. CanUpgrade builds on CopiesForNextLevel.
 */
#include "progression/cards/Cards.h"

#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/ui/Label.h"
#include "progression/cards/UICardSkillDetailPopupForm.h"
#include "screens/common/PriceColor.h"

namespace Orbek {

Data::CollectedCard& Cards::Collected(int cardId) {
    return Player().userData.CollectedCardSkills[cardId];
}

std::optional<int> Cards::CopiesForNextLevel(int cardId) {
    const int level = Collected(cardId).Item2;
    const Data::CardData* card = Data::Cards().GetCardData(cardId);
    // A level that the CardLevel table does not list cannot be reached.
    const Data::CardLevelData* next = Data::Cards().GetCardLevelData(level + 1);
    // The level table is looked up by level alone, so the card's own cap has to be tested as well.
    if (!card || !next || level >= card->MaxLevel())
        return std::nullopt;
    return next->CardNum;
}

bool Cards::CanUpgrade(int cardId) {
    const std::optional<int> needed = CopiesForNextLevel(cardId);
    // An empty result means that there is no further level; holding exactly the needed number is
    // enough.
    return needed && Collected(cardId).Item3 >= *needed;
}

int Cards::UsableSlotCount() {
    const auto isUsable = [](const Data::CardSkillSlot& slot) { return slot.skillSlotState != SkillSlotState::Lock; };
    return static_cast<int>(std::ranges::count_if(Player().userData.cardSkillSlots, isUsable));
}

void Cards::TintPrice(Label& label, int price) {
    label.SetColor(PriceColor(price <= Player().userData.gem, ShortageColor));
}

void Cards::OpenDetail(int cardId) {
    SoundExtension::PlaySound(EnumSound::button);
    UIExtension::OpenUIForm(EnumUIForm::UICardSkillDetailPopupForm, CardDetailParam{cardId, Collected(cardId).Item1});
}

} // namespace Orbek
