/*
 * Holds what the shop tab keeps between openings: the template its cells are made from, the two
 * nodes they go under and the player's data.
 */
#pragma once

#include "core/forms/TabPageForm.h"
#include "data/Enums.h"

namespace Orbek {

class ObjectTemplate;

namespace Data {
class DataPlayer;
}

/// The shop tab: the day's gems and the day's skip-ad ticket.
class UIShopForm final : public TabPageForm {
public:
    UIShopForm() : TabPageForm(MainFormToggleType::Shop, "UIMainForm_ShopTitle") {}

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown) override;

private:
    void AddOffer(EnumShop row, Node& block) const;
    void OnPlayerTicketSkipAdChange();
    Routine ScrollToGems();

    std::shared_ptr<const ObjectTemplate> cellTemplate;
    // This node, the next one and the player are null until OnInit sets them.
    Node* gemContent = nullptr;
    Node* adTicketContent = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
};

} // namespace Orbek
