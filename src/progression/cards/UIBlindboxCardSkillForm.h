#pragma once

#include "core/forms/UGuiFormEx.h"

#include <memory>
#include <vector>

namespace Orbek {

class ObjectTemplate;

struct DrawnCard {
    int cardSkillId = 0;
    /// The player's first copy.
    bool isNew = false;
    bool isEpic = false;
};

/// In the order drawn.
using DrawResult = std::vector<DrawnCard>;

/// Opens the blind box and deals the cards of a `DrawResult`, which are the player's already. A tap closes it once the
/// box is open and the last card has landed.
///
/// Properties: `cardCellTemplate`; `cardPitch`, from one dealt card to the next; `boxMouth`, where they come out, from
/// the foot of the box.
class UIBlindboxCardSkillForm : public UGuiFormEx {
protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    void OpenBox(bool isPlayNewSSRSsound);
    void DealCard(const DrawnCard& card, int index, int count);
    void OfferClaim(bool isOffered);

    std::shared_ptr<const ObjectTemplate> cardCellTemplate;
    Vec2 cardPitch{0.0f};
    Vec2 boxMouth{0.0f};

    Button* close_btn = nullptr;
    SkeletonGraphic* box = nullptr;
    Node* item_pos = nullptr;
    Node* claim_text = nullptr;
};

} // namespace Orbek
