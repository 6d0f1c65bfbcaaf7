/*
 * Loads the cards and their upgrade levels, checks them while loading, and works out a card's
 * effect at a level. OnLoad fails early on trigger texts that can't be read, so that CDValue and
 * CDTarget don't first fail when a run starts. The static members need no table: they map effect
 * types to cards and qualities to sprites.
 */
#include "data/managers/DataCard.h"

#include "core/assets/LoadCaches.h"
#include "data/managers/DataTableExtension.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace Orbek::Data {

using namespace DataTableExtension;

namespace {

// Common and Legendary both get the `other` sprite.
const Sprite* SpriteByQuality(Quality quality, const char* epic, const char* rare, const char* other) {
    if (quality == Quality::Epic)
        return SpriteLoadManage::Sprite("Community", epic);
    return SpriteLoadManage::Sprite("Community", quality == Quality::Rare ? rare : other);
}

} // namespace

void DataCard::OnPreload() {
    LoadDataTable("Card");
    LoadDataTable("CardLevel");
}

void DataCard::OnLoad() {
    cards.AddAll(GetRows<DRCard>());
    levels.AddAll(GetRows<DRCardLevel>());
    // A run reads these when it starts, and a battle that failed to read them never began.
    for (const CardData& card : cards) {
        // Called only to see whether they throw; the results are dropped. The error is passed on
        // as one about this card.
        try {
            card.CDValue();
            card.CDTarget();
        } catch (const std::exception& error) {
            throw cards.Damaged(card, error.what());
        }
    }
    // What a draw falls back on when it finds no card of the quality it rolled.
    if (std::ranges::none_of(cards, [](const CardData& card) { return card.Rarity == Quality::Common; }))
        throw std::runtime_error("The table Card has no Common card.");
}

void DataCard::OnUnload() {
    cards.Clear();
    levels.Clear();
}

// Each card but None appears once, and several pairs have different names on the two sides, such
// as Attack and Power. A new card needs a pair here and a higher size both here and in the header:
// with too small a size it doesn't compile, and with too large a one the rest is filled with None
// pairs.
const std::array<std::pair<EnumEffectType, EnumCard>, 20> DataCard::EffectType2Card{{
    {EnumEffectType::Attack, EnumCard::Power},
    {EnumEffectType::AttackSpeed, EnumCard::AttackSpeed},
    {EnumEffectType::MaxHealth, EnumCard::Health},
    {EnumEffectType::HealthRegen, EnumCard::HealthRegen},
    {EnumEffectType::AttackRange, EnumCard::Range},
    {EnumEffectType::AllMeat, EnumCard::Meat},
    {EnumEffectType::AllCoin, EnumCard::Coin},
    {EnumEffectType::CriticalChance, EnumCard::CriticalChance},
    {EnumEffectType::DefensePercentage, EnumCard::ExtraDefense},
    {EnumEffectType::BlockDamage, EnumCard::Shield},
    {EnumEffectType::MaxUnit, EnumCard::MaxUnit},
    {EnumEffectType::FreeUpgrades, EnumCard::FreeUpgrades},
    {EnumEffectType::CriticalCoin, EnumCard::CriticalCoin},
    {EnumEffectType::Accelerator, EnumCard::Accelerator},
    {EnumEffectType::StunChance, EnumCard::StunChance},
    {EnumEffectType::Resurrection, EnumCard::Resurrection},
    {EnumEffectType::DeathRay, EnumCard::DeathRay},
    {EnumEffectType::SuperUnit, EnumCard::SuperUnit},
    {EnumEffectType::Inferno, EnumCard::Inferno},
    {EnumEffectType::HeroMode, EnumCard::HeroMode},
}};

const Sprite* DataCard::CardQualityBg(Quality quality) {
    return SpriteByQuality(quality, "ui_tcdk_5", "ui_tcdk_4", "ui_tcdk_2");
}

const Sprite* DataCard::CardQualityLevelBg(Quality quality) {
    return SpriteByQuality(quality, "kpjm_dikuangbiaoti_shishi", "kpjm_dikuangbiaoti_xiyou", "ui_dengji_diban");
}

float DataCard::GetCardEffectValue(int cardSkillId, int cardLevel) const {
    const CardData* card = GetCardData(cardSkillId);
    if (!card) {
        Log::Error("错误的卡片ID{}", cardSkillId);
        return 0;
    }
    // The lower bound is applied last, so the level is at least 1 even for a card whose MaxLevel
    // is 0.
    const int level = std::max(1, std::min(cardLevel, card->MaxLevel()));
    if (level != cardLevel)
        Log::Error("错误的卡片等级{}", cardLevel);
    // Level 1 gives the bare base. With a base of 10 and a growth of 2, level 5 gives 10 + 2 * 4 =
    // 18.
    return card->Base + card->GrowthRate * static_cast<float>(level - 1);
}

// Worked out from the row on each call, not stored, as is CDTarget.
std::pair<int, int> CardData::CDValue() const {
    return TriggerRange(*this);
}

std::optional<std::vector<int>> CardData::CDTarget() const {
    return TriggerUnits(*this);
}

} // namespace Orbek::Data
