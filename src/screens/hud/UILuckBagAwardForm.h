#pragma once

#include "screens/hud/BattlePopupForm.h"

namespace Orbek {

enum class AwardType { Food = 0, Diamond = 1 };

/// The main-line level in which a chest was found.
struct UILuckBagParam {
    int currentEpisode = 1;
    int currentLevel = 1;
};

/// An opened treasure chest: food or a few gems, for an advert or a ticket.
class UILuckBagAwardForm final : public BattlePopupForm {
public:
    static float GetFoodAward(const UILuckBagParam& found);

protected:
    void OnOpen(const std::any& userData) override;

private:
    void DrawAward(const UILuckBagParam& found);
    void AddPlayerResource() const;
    void OnAdBtnClick();
    void OnCloseBtnClick() { Close(); }

    AwardType awardType = AwardType::Food;
    float award = 0;
};

} // namespace Orbek
