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

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    struct DrawOffer;

    void BuildSlots();
    void BuildInventory();
    void ScrollLeft();
    void ScrollRight();
    void OnRevealClosed(const UIFormOpenedEventArgs& event);
    void OnRewardClaimed();

    void OnOneBtnClicked();
    void OnTenBtnClicked();
    void BuyDraws(const DrawOffer& offer, int price);
    void RefreshDrawButtons();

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
