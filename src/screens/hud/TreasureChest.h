#pragma once

#include "core/forms/UIFormParams.h"
#include "engine/base/Lifetime.h"

namespace Orbek {

class Button;
class Image;

/// The chest button of a main-line run: it turns up every minute and waits a while to be tapped.
class TreasureChest {
public:
    static constexpr float TreasureChestCdTime = 60;
    static constexpr float TreasureChestWaitTime = 15;

    /// `currentLevel` is read at each tap.
    TreasureChest(Button& chestButton, const UIBattlingParam& currentLevel);

    void Update(float seconds);
    /// Takes the button away and starts the wait for the next one.
    void Stop();

private:
    void OnClick();

    Button& button;
    Image& timeLeftRing;
    const UIBattlingParam& level;
    float treasureChestCDTime = TreasureChestCdTime;
    float treasureChestWaitTime = TreasureChestWaitTime;
    LifetimeSource listening;
};

} // namespace Orbek
