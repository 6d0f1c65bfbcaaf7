#pragma once

#include "core/forms/UIExtension.h"
#include "engine/scene/Time.h"
#include "screens/hud/UIBattlingForm.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

#include <fmt/core.h>

namespace Orbek {

/// The head-up display over a battle in which nothing happens unless the test makes it.
class HudTest : public BattleTest {
protected:
    /// A run with no enemies and no food.
    void StartQuietRun(LevelType type = LevelType::MainLine, int episodeOrTier = 1, int level = 1) {
        StartRun(type, episodeOrTier, level);
        for (const EntityUnitLogicBase* enemy : Enemies().Snapshot())
            Battle().HideEntity(enemy->Id());
        SetFood(0);
    }

    static float Food() {
        return UIExtension::GetUIForm<UIBattlingForm>(EnumUIForm::UIBattlingForm)->Tallies().Food().f;
    }
    void SetFood(float amount) {
        Fire<FoodDropEventArgs>(BIorF(-Food()), Vec2(0.0f));
        Fire<FoodDropEventArgs>(BIorF(amount), Vec2(0.0f));
        Ticks(1);
    }

    /// Buys the next kind with the food at hand, skips the spin and takes the first card.
    void UnlockKind() {
        Tap("UnlockNewUnitButton");
        Tap("continueBtn");
        ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm));
        Tap("UIChooseUnitForm/btnBg");
        Wait(0.5);
    }

    /// Gives the run up and goes back to the main screen.
    void EndRun() {
        Fire<ChangeBattleStateEventArgs>(BattleState::Stop);
        Wait(0.2);
    }

    /// The texts of the four columns of a row: `suffix` is "Price" or "Num".
    static std::vector<std::string> RowTexts(std::string_view suffix, int row = 0) {
        std::vector<std::string> texts;
        for (const char* column : {"Unit", "Power", "Health", "AtkSpd"})
            texts.push_back(TextAt(fmt::format("UIUpgradeInfoCell[{0}]/{1}{2}", row, column, suffix)));
        return texts;
    }
};

} // namespace Orbek
