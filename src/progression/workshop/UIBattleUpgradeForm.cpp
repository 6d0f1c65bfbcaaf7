/*
 * Draws the workshop tab from the tables and the player's profile, and sells the next group of a
 * category. `OnInit` looks up the widgets and the data that the later steps rely on; `OnOpen`
 * subscribes, sets the toggles and shows the last category. `RefreshPage` rebuilds the page from
 * the profile and sets `nextUnlockGroup`, which the offer, its price colour and the purchase
 * share. A purchase therefore changes the profile first and refreshes afterwards, while a change
 * of coins makes this form update just the unlock button and its price.
 */
#include "progression/workshop/UIBattleUpgradeForm.h"

#include "core/events/PlayerEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIUtility.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/workshop/UIBattleUpgradeAttrCell.h"
#include "progression/workshop/WorkshopDisplay.h"
#include "services/analytics/TDTracking.h"
#include "services/analytics/Tracking.h"

namespace Orbek {
namespace {

// Fits a 32-bit `int`, which ends at 2,147,483,647; one more zero would not.
constexpr int DebugCoins = 1'000'000'000;

struct CategoryTab {
    WorkshopCategory category;
    const char* toggleName;
    /// For the analytics.
    const char* pageName;
};

constexpr CategoryTab CategoryTabs[] = {
    {WorkshopCategory::Attack, "attack_toggle", "WorkShopAttackToggle"},
    {WorkshopCategory::Defense, "defense_toggle", "WorkShopDefenseToggle"},
    {WorkshopCategory::Income, "income_toggle", "WorkShopIncomeToggle"},
};

/// Leaves out the ids that the table lacks.
std::vector<const Data::WorkshopData*> AttributesOf(const Data::WorkshopGroupData& group,
                                                    const Data::DataWorkshop& workshop) {
    // Keeps the order of `WorkshopIds`, so the table decides the order of the rows and of the
    // previews.
    std::vector<const Data::WorkshopData*> attributes;
    for (const int id : group.WorkshopIds)
        if (const Data::WorkshopData* attribute = workshop.GetWorkshopData(id))
            attributes.push_back(attribute);
    return attributes;
}

} // namespace

void UIBattleUpgradeForm::Configure(const Properties& properties) {
    TabPageForm::Configure(properties);
    attributeTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("attributeTemplate"));
    headingTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("headingTemplate"));
    previewTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("previewTemplate"));
}

void UIBattleUpgradeForm::OnInit(const std::any& userData) {
    TabPageForm::OnInit(userData);
    const UIBehavior& widgets = Widgets();
    widgets.Bind(scrollView, "ScrollView");
    widgets.Bind(upgradeInfoContent, "Content");
    widgets.Bind(attributes, "attributes");
    widgets.Bind(unlockNewType, "unlock_new_type");
    widgets.Bind(unlockBtn, "unlock_btn");
    widgets.Bind(unlockPriceText, "unlock_price");
    dataPlayer = &Player();
    dataWorkshop = &Data::Workshop();

    if (Deployment::Flag("debugControls")) {
        Button& addCoins = widgets.Get<Button>("add_crown_btn");
        addCoins.GetNode().SetActive(true);
        addCoins.clicked.Connect(WhileAlive(), [this] { OnAddCrownBtnClick(); });
    }
}

void UIBattleUpgradeForm::OnOpen(const std::any& userData) {
    TabPageForm::OnOpen(userData);
    Tracking::Instance().UIEvent("Open_UpgradeForm");
    Subscribe<PlayerCoinChangeEventArgs>(&UIBattleUpgradeForm::OnCoinChanged);
    unlockBtn->clicked.Connect(WhileOpen(), [this] { OnUnlockBtnClick(); });
    ConnectCategories();
    // The toggle was switched on before its handler was connected, so nothing has drawn the page
    // yet.
    ShowCategory(dataPlayer->lastSelectedCategory);
    OfferFirstVisitReward();
}

void UIBattleUpgradeForm::OnClose(bool isShutdown) {
    TabPageForm::OnClose(isShutdown);
    // The next tab's page opens before this one closes, and the dungeons page may just have asked for the finger.
    if (!isShutdown && !UIExtension::GetUIForm(EnumUIForm::UIDungeonsForm))
        GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(this);
}

void UIBattleUpgradeForm::ConnectCategories() {
    for (const CategoryTab& tab : CategoryTabs) {
        Toggle& toggle = Widgets().Get<Toggle>(tab.toggleName);
        // Before it is listened to: coming back to a category is not choosing it.
        if (tab.category == dataPlayer->lastSelectedCategory)
            toggle.SetOn(true);
        // `tab` can be captured by reference because it is an element of the static
        // `CategoryTabs`, which outlives the connection. A toggle that goes off is ignored, so a
        // switch between two categories draws the page once, for the new one.
        toggle.changed.Connect(WhileOpen(), [this, &tab](bool isOn) {
            if (!isOn)
                return;
            SoundExtension::PlaySound(EnumSound::button);
            dataPlayer->lastSelectedCategory = tab.category;
            ShowCategory(tab.category);
            TDTracking::Instance().OpenLabelPageEvent(tab.pageName);
        });
    }
}

void UIBattleUpgradeForm::ShowCategory(WorkshopCategory category) {
    // Set first, because `RefreshPage` takes the category from this field.
    currentCategory = category;
    RefreshPage();
    // Done here and not in `RefreshPage`, so that buying a group does not reset the scroll
    // position.
    scrollView->SetNormalizedPosition(1.0f);
}

// Adds rows for the unlocked groups at the head of the chain and stops at the first locked one,
// which becomes the offer. If groups 1 and 3 of a chain 1, 2, 3 were unlocked, the page would show
// the rows of 1 and offer 2; group 3 would stay out of sight until 2 is bought.
void UIBattleUpgradeForm::RefreshPage() {
    attributes->DestroyChildren();
    // Cleared before the walk: if the loop finds no locked group, the null hides the offer and
    // makes `CanAffordUnlock` false.
    nextUnlockGroup = nullptr;
    for (const Data::WorkshopGroupData* group : dataWorkshop->GetGroupChain(currentCategory)) {
        if (!dataPlayer->userData.workshopGroups.ValueOr(group->Id, false)) {
            nextUnlockGroup = group;
            break;
        }
        AddRows(*group);
    }

    unlockNewType->SetActive(nextUnlockGroup != nullptr);
    if (nextUnlockGroup)
        ShowUnlockOffer();
    // Comes last, once the rows and the offer have their final content.
    UIUtility::RefreshContentFitters(upgradeInfoContent);
}

void UIBattleUpgradeForm::AddRows(const Data::WorkshopGroupData& group) {
    SetLocalText(headingTemplate->Instantiate(attributes).GetComponentInChildren<Label>(), group.Title());
    for (const Data::WorkshopData* attribute : AttributesOf(group, *dataWorkshop))
        attributeTemplate->Instantiate(attributes).GetComponent<UIBattleUpgradeAttrCell>()->ConfigureCell(*attribute);
}

void UIBattleUpgradeForm::ShowUnlockOffer() {
    Node& previews = Widgets().Get<Node>("unlock_previews");
    // `RefreshPage` empties `attributes`, not this node, so without this line each refresh would
    // add another set of previews.
    previews.DestroyChildren();
    for (const Data::WorkshopData* attribute : AttributesOf(*nextUnlockGroup, *dataWorkshop)) {
        const UIBehavior& preview = UIBehavior::Of(previewTemplate->Instantiate(&previews));
        preview.Get<Image>("preview_icon").SetSprite(WorkshopDisplay::Icon(*attribute));
        SetLocalText(preview.Get<Label>("preview_text"), attribute->Title());
    }
    unlockPriceText->SetText(IntStringUtility::IntToString(static_cast<std::int64_t>(nextUnlockGroup->Cost)));
    // A new offer brings a new price without any change of coins, so the button and the colour are
    // brought up to date directly.
    OnCoinChanged();
}

void UIBattleUpgradeForm::OnCoinChanged() {
    WorkshopDisplay::ShowAffordable(*unlockBtn, *unlockPriceText, CanAffordUnlock());
}

bool UIBattleUpgradeForm::CanAffordUnlock() const {
    // The null test must come first, since news of coins also arrives when the whole category is
    // unlocked. Having exactly the price is enough: 500 coins buy a group that costs 500.
    return nextUnlockGroup && dataPlayer->userData.coinNum.f >= BIorF(nextUnlockGroup->Cost).f;
}

void UIBattleUpgradeForm::OnUnlockBtnClick() {
    if (!CanAffordUnlock())
        return;
    SoundExtension::PlaySound(EnumSound::button);
    dataPlayer->AddCoin(-BIorF(nextUnlockGroup->Cost), "UnlockAttribute");
    dataPlayer->UnlockWorkshopGroup(nextUnlockGroup->Id);
    // Must follow both calls above: it reads the unlocked groups from the profile, and it moves
    // `nextUnlockGroup` on, which those calls still need to point at the group being bought.
    RefreshPage();
}

/// The claim marks the gift as given, so that a game closed behind the popup offers it again.
void UIBattleUpgradeForm::OfferFirstVisitReward() {
    // No entry in the profile means that the gift has not been claimed.
    if (!dataPlayer->userData.unlockRewardInfo.ValueOr(EnumFunction::Upgrade_Unlock, false))
        UIExtension::OpenUIForm(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
}

void UIBattleUpgradeForm::OnAddCrownBtnClick() {
    dataPlayer->AddCoin(BIorF(DebugCoins), "GM");
    RefreshPage();
}

} // namespace Orbek
