#pragma once

#include "core/events/EventSubscriber.h"
#include "engine/scene/Component.h"
#include "progression/cards/CardFace.h"

namespace Orbek {

class Button;
class Slider;
struct RefreshCardCellEventArgs;

/// One card of the collection, with its copies and its badges; a shadow of it until the first copy is drawn.
class UIInventoryCardSkillCell : public Component {
public:
    /// Holds until the cell is hidden. With `btnOnClick` a tap opens the card's popup.
    void ConfigureCell(int cardId, bool btnOnClick);
    void RefreshUI();

protected:
    void OnCreate() override;
    void OnDeactivate() override { eventSubscriber.UnSubscribeAll(); }

private:
    void OnRefreshCardCell(const RefreshCardCellEventArgs& event);

    CardFace face;
    Node* content = nullptr;
    Node* isEquiped = nullptr;
    Node* newBg = nullptr;
    Node* upgradeArrow = nullptr;
    Image* lockIcon = nullptr;
    Label* cardCollectText = nullptr;
    Slider* cardCollectSlider = nullptr;
    Button* cardSkillBtn = nullptr;
    Button* lockBtn = nullptr;

    int cardSkillId = 0;
    EventSubscriber eventSubscriber;
};

} // namespace Orbek
