#pragma once

#include "core/forms/TabPageForm.h"
#include "data/Enums.h"

namespace Orbek {

class ObjectTemplate;
class ScrollView;

namespace Data {
class DataPlayer;
class DataWorkshop;
struct WorkshopGroupData;
} // namespace Data

/// The workshop tab: the unlocked attributes of one category, and below them the offer of its next group.
class UIBattleUpgradeForm final : public TabPageForm {
public:
    static constexpr const char* UpgradesTitle = "UIMainForm_WorkShopTitle";

    UIBattleUpgradeForm() : TabPageForm(MainFormToggleType::Upgrade, UpgradesTitle) {}

    /// Bound only with the `debugControls` setting.
    void OnAddCrownBtnClick();

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    void ConnectCategories();
    void ShowCategory(WorkshopCategory category);
    void RefreshPage();
    void AddRows(const Data::WorkshopGroupData& group);
    void ShowUnlockOffer();
    /// Shows whether the coins cover the next group.
    void OnCoinChanged();
    bool CanAffordUnlock() const;
    void OnUnlockBtnClick();
    void OfferFirstVisitReward();

    std::shared_ptr<const ObjectTemplate> attributeTemplate;
    std::shared_ptr<const ObjectTemplate> headingTemplate;
    std::shared_ptr<const ObjectTemplate> previewTemplate;

    ScrollView* scrollView = nullptr;
    Node* upgradeInfoContent = nullptr;
    Node* attributes = nullptr;
    Node* unlockNewType = nullptr;
    Button* unlockBtn = nullptr;
    Label* unlockPriceText = nullptr;

    Data::DataPlayer* dataPlayer = nullptr;
    const Data::DataWorkshop* dataWorkshop = nullptr;
    WorkshopCategory currentCategory = WorkshopCategory::Attack;
    /// Null once the whole category is unlocked.
    const Data::WorkshopGroupData* nextUnlockGroup = nullptr;
};

} // namespace Orbek
