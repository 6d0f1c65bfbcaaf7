/*
 * Alternates the chest button between a 60-second wait and a 15-second showing. Update first runs
 * the wait down, then shows the button and drains its ring. A tap or an empty ring ends in Stop,
 * which hides the button and refills both timers, so the cycle starts over.
 */
#include "screens/hud/TreasureChest.h"

#include "core/forms/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/common/Click.h"
#include "screens/hud/UILuckBagAwardForm.h"

#include <algorithm>

namespace Orbek {

TreasureChest::TreasureChest(Button& chestButton, const UIBattlingParam& currentLevel)
    : button(chestButton), timeLeftRing(*chestButton.GetNode().Find<Image>("go_in_btn/icon/Image")),
      level(currentLevel) {
    ConnectClick(button, listening.Get(), [this] { OnClick(); });
}

void TreasureChest::Update(float seconds) {
    if (treasureChestCDTime > 0)
        treasureChestCDTime -= seconds;
    if (treasureChestCDTime > 0)
        return;

    if (Node& node = button.GetNode(); !node.ActiveSelf()) {
        SoundExtension::PlaySound(EnumSound::Award_appear);
        node.SetActive(true);
    }
    // Clamping at zero keeps the ring's fill from going negative and makes the exact comparison
    // with 0 below dependable.
    treasureChestWaitTime = std::max(0.0f, treasureChestWaitTime - seconds);
    timeLeftRing.SetFillAmount(treasureChestWaitTime / TreasureChestWaitTime);
    if (treasureChestWaitTime == 0)
        Stop();
}

void TreasureChest::Stop() {
    button.GetNode().SetActive(false);
    treasureChestCDTime = TreasureChestCdTime;
    treasureChestWaitTime = TreasureChestWaitTime;
}

void TreasureChest::OnClick() {
    UIExtension::OpenUIForm(EnumUIForm::UILuckBagAwardForm, UILuckBagParam{level.CurrentEpisode, level.CurrentLevel});
    Stop();
}

} // namespace Orbek
