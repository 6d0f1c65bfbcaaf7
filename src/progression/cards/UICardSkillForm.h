#pragma once

#include "core/forms/TabPageForm.h"

#include <memory>
#include <vector>

namespace Orbek {

class ObjectTemplate;
struct UIFormOpenedEventArgs;

/// The card tab: the slots, the collection and the two draws of the blind box.
///
/// Properties: `slotCellTemplate`, `inventoryCellTemplate`.
class UICardSkillForm : public TabPageForm {
public:
    UICardSkillForm();

    /// The ids of `num` cards, each drawn on its own: first a quality, then any card of it.
    static std::vector<int> CardSkillGacha(int num);

    void OnOneBtnClicked();
    void OnTenBtnClicked();

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    struct DrawOffer;

    void RefreshCardSkillSlotUI();
    void BuildInventory();
    void ScrollLeft();
    void ScrollRight();
    /// The blind box sends it as it closes.
    void OnUIFormOpened(const UIFormOpenedEventArgs& event);
    void OnShowGuideUI();

    void BuyDraws(const DrawOffer& offer, int price);
    /// Shows the prices of the draws, and whether the gems cover them.
    void OnRefreshUI();

    std::shared_ptr<const ObjectTemplate> slotCellTemplate;
    std::shared_ptr<const ObjectTemplate> inventoryCellTemplate;

    Button* oneBtn = nullptr;
    Button* tenBtn = nullptr;
    Label* acitveNumText = nullptr;
    /// What the two scroll views move.
    UIRect* content = nullptr;
    UIRect* inventory = nullptr;
    float activeCardSkillCellWidth = 0;
};

} // namespace Orbek
