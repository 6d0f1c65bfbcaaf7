#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/RecordText.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

#include <optional>

namespace Orbek {
struct Sprite;
}

namespace Orbek::Data {

struct CardData : DRCard {
    std::string Title() const { return Localize(DRCard::Title); }
    std::string Description() const { return Localize(DRCard::Description); }
    int MaxLevel() const { return Level; }
    /// The least and the most attacks or seconds between two triggers.
    std::pair<int, int> CDValue() const;
    /// The units whose attacks count towards the trigger; nothing when the card names none.
    std::optional<std::vector<int>> CDTarget() const;
};

using CardLevelData = DRCardLevel;

/// The card skills and what their upgrades take.
class DataCard final : public DataBase {
public:
    /// The card that feeds each effect type.
    static const std::array<std::pair<EnumEffectType, EnumCard>, 20> EffectType2Card;

    /// The backdrop of a card of this quality, and the one behind its level.
    static const Sprite* CardQualityBg(Quality quality);
    static const Sprite* CardQualityLevelBg(Quality quality);

    const CardData* GetCardData(int id) const { return cards.Find(id); }
    const CardData* GetCardData(EnumCard card) const { return GetCardData(static_cast<int>(card)); }
    std::vector<const CardData*> GetAllCardData() const { return cards.All(); }
    const CardLevelData* GetCardLevelData(int level) const { return levels.Find(level); }

    /// Logs an unknown card and gives 0; logs a level that the card does not have and takes the nearest.
    float GetCardEffectValue(int cardSkillId, int cardLevel) const;

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<CardData> cards;
    Records<CardLevelData> levels;
};

} // namespace Orbek::Data
