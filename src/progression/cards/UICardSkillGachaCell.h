#pragma once

#include "engine/scene/Component.h"
#include "progression/cards/CardFace.h"

namespace Orbek {

/// A card that comes out of the blind box.
class UICardSkillGachaCell : public Component {
public:
    void ConfigureCell(int cardSkillId, bool isNew);
    /// Shows the card's back and turns it over.
    void Reveal();
    /// A burst of sparkles.
    void Celebrate();

protected:
    void OnCreate() override;

private:
    CardFace face;
};

} // namespace Orbek
