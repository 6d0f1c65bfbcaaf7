#pragma once

#include "core/forms/UGuiFormEx.h"

#include <string_view>

namespace Orbek {

class UIInventoryCardSkillCell;

struct CardDetailParam {
    int cardSkillId = 0;
    /// No copy has been drawn yet.
    bool islock = false;
};

/// One card: what it does, and the buttons that upgrade, equip and remove it. Opened with a `CardDetailParam`.
class UICardSkillDetailPopupForm : public UGuiFormEx {
public:
    /// Longer descriptions get a taller plate; their colour tags count.
    static float PopupHeightFor(std::string_view description);

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void OfferActions();
    void MarkAsSeen();
    void Refresh();
    /// Also has the page behind show the new level.
    void RefreshUIAndCell();

    void OnEquipOrRemoveBtnClick();
    void Upgrade();

    Vec2 obtainedCellPosition{0.0f};
    /// Lower, under the note that says that the card is locked.
    Vec2 lockedCellPosition{0.0f};

    UIInventoryCardSkillCell* cardSkillCell = nullptr;
    UIRect* popupBg = nullptr;
    Label* skillDesc = nullptr;
    Button* upgradeBtn = nullptr;
    Button* equipBtn = nullptr;
    Button* removeBtn = nullptr;

    int cardSkillId = 0;
};

} // namespace Orbek
