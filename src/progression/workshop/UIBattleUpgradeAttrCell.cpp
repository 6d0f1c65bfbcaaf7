/*
 * Shows one workshop attribute and sells its next level. ConfigureCell ties the cell to an
 * attribute and connects its buttons; Refresh derives the price, the bonuses and the maximum mark
 * from the stored level. Upgrade takes the coins, raises the level and refreshes, while a change
 * of coins alone just updates whether the button looks affordable.
 */
#include "progression/workshop/UIBattleUpgradeAttrCell.h"

#include "core/events/PlayerEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIBtnHold.h"
#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/DataWorkshop.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "progression/workshop/WorkshopDisplay.h"
#include "screens/common/Click.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

constexpr float BounceScale = 1.3f;
constexpr float BounceSeconds = 0.3f;

} // namespace

void UIBattleUpgradeAttrCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Bind(attributeUpgradeBtn, "attribute_upgrade_btn");
    widgets.Bind(priceText, "price");
    dataPlayer = &Player();
}

void UIBattleUpgradeAttrCell::ConfigureCell(const Data::WorkshopData& attribute) {
    workshopData = &attribute;
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Get<Image>("attribute_icon").SetSprite(WorkshopDisplay::Icon(attribute));
    SetLocalText(widgets.Get<Label>("attribute_text"), attribute.Title());
    Refresh();

    // A click and a held button share this. Upgrade checks the price and the maximum on each
    // repeat, so holding buys nothing more once either stands in the way.
    const auto upgrade = [this] { Upgrade(); };
    attributeUpgradeBtn->clicked.Connect(WhileAlive(), upgrade);
    widgets.Get<UIBtnHold>("attribute_upgrade_btn").SetHoldBtn(upgrade, UIBtnHold::RepeatSeconds);
    ConnectClick(widgets.Get<Button>("attribute_detail_btn"), WhileAlive(), [this] { OpenDetail(); });
    eventSubscriber.Subscribe<PlayerCoinChangeEventArgs>(this, &UIBattleUpgradeAttrCell::OnCrownChanged);
}

// An attribute with no stored level is at level 0.
int UIBattleUpgradeAttrCell::Level() const {
    return dataPlayer->userData.workshopAttributeLevel.ValueOr(workshopData->Id, 0);
}

bool UIBattleUpgradeAttrCell::IsAtMaximum() const {
    return Level() >= workshopData->ValueMaxLevel;
}

// Relies on priceNum from the last Refresh, so a level change has to be followed by one.
bool UIBattleUpgradeAttrCell::CanUpgrade() const {
    return !IsAtMaximum() && dataPlayer->userData.coinNum.f >= priceNum.f;
}

// The price is that of the level to come: at level 4 it is the cost of level 5, beside the bonuses
// of 4 and 5. At the maximum the values for the level beyond are still worked out, but hidden.
void UIBattleUpgradeAttrCell::Refresh() {
    const int level = Level();
    priceNum = BIorF(NumericalValueUtility::WorkshopAttrCost(level + 1));
    priceText->SetText(IntStringUtility::BigIntegerToString02(priceNum.bi()));

    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Get<Label>("attribute_bonus").SetText(WorkshopDisplay::ValueText(*workshopData, level));
    widgets.Get<Label>("next_bonus").SetText(WorkshopDisplay::ValueText(*workshopData, level + 1));
    for (const char* name : {"price_info", "next_arrow", "next_bonus"})
        widgets.Get<Node>(name).SetActive(!IsAtMaximum());
    widgets.Get<Node>("max_text").SetActive(IsAtMaximum());
    // Comes last, as it compares the coins with the price just set.
    OnCrownChanged();
}

void UIBattleUpgradeAttrCell::OnCrownChanged() {
    WorkshopDisplay::ShowAffordable(*attributeUpgradeBtn, *priceText, CanUpgrade());
}

void UIBattleUpgradeAttrCell::Upgrade() {
    if (!CanUpgrade())
        return;
    SoundExtension::PlaySound(EnumSound::Levelup_1);
    const std::string title = workshopData->Title();
    // The price has to be taken before Refresh replaces it with the next one.
    dataPlayer->AddCoin(-priceNum, "workShopUpgrade" + title);
    dataPlayer->UpgradeWorkshop(workshopData->Id);
    Refresh();
    Celebrate();
    // Level is read after the upgrade, so the new level is reported.
    TDTracking::Instance().WorkShopUpgradeEvent(title, Level());
}

void UIBattleUpgradeAttrCell::Celebrate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    Node& icon = widgets.Get<Node>("attribute_icon");
    // In quick upgrades the last bounce may still be running, and two tweens would then write the
    // same scale.
    iconBounce.Kill();
    icon.SetLocalScale(BounceScale);
    iconBounce = Tween::Scale(icon, 1.0f, BounceSeconds, Ease::OutBack).Play(WhileActive());
    // A held button would start the burst over before it can be seen.
    if (UIParticles& sparkles = widgets.Get<UIParticles>("sparkles"); !sparkles.IsPlaying())
        sparkles.Play();
}

void UIBattleUpgradeAttrCell::OpenDetail() const {
    UIExtension::OpenUIForm(EnumUIForm::UIBattleUpgradeDetailPopupForm, workshopData->Id);
}

} // namespace Orbek
