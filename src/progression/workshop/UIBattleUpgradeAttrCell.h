#pragma once

#include "core/events/EventSubscriber.h"
#include "core/util/BIorF.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orbek {

class Button;
class Label;

namespace Data {
class DataPlayer;
struct WorkshopData;
} // namespace Data

/// One attribute of the workshop: its value now and at the next level, and the button that buys that level.
class UIBattleUpgradeAttrCell final : public Component {
public:
    /// Once for each row; the page builds its rows anew.
    void ConfigureCell(const Data::WorkshopData& attribute);

protected:
    void OnCreate() override;
    void OnDeactivate() override { eventSubscriber.UnSubscribeAll(); }

private:
    int Level() const;
    bool IsAtMaximum() const;
    bool CanUpgrade() const;

    void Refresh();
    /// Shows whether the coins cover the price.
    void OnCrownChanged();
    void Upgrade();
    void Celebrate();
    void OpenDetail() const;

    EventSubscriber eventSubscriber;
    Button* attributeUpgradeBtn = nullptr;
    Label* priceText = nullptr;
    TweenHandle iconBounce;

    Data::DataPlayer* dataPlayer = nullptr;
    const Data::WorkshopData* workshopData = nullptr;
    /// The coins that buy the next level.
    BIorF priceNum;
};

} // namespace Orbek
