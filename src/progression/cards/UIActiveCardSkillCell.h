#pragma once

#include "core/events/EventSubscriber.h"
#include "engine/scene/Component.h"
#include "progression/cards/CardFace.h"

namespace Orbek {

struct RefreshActiveCardSkillCellEventArgs;

/// One slot of the card page: an equipped card, an empty place, or the next slot for sale.
class UIActiveCardSkillCell : public Component {
public:
    /// Once per cell; the page builds new ones when the slots change.
    void ConfigureCell(int slotId);

protected:
    void OnCreate() override;
    void OnDeactivate() override { eventSubscriber.UnSubscribeAll(); }

private:
    void ShowCard(int slotId);
    void ShowOffer();
    void OnRefreshActiveCardSkillCell(const RefreshActiveCardSkillCellEventArgs& event);
    void OnRefreshLockCardSkillCellUI();
    void unlockCardSkillSlot();

    CardFace face;
    Label* numText = nullptr;
    const Data::CardData* cardSkillData = nullptr;
    EventSubscriber eventSubscriber;
};

} // namespace Orbek
