/*
 * Takes a snapshot of the running game as JSON. It starts from the values that hold outside a
 * battle and before a profile exists, then overwrites those for which the game has something to
 * tell.
 */
#include "playtest/GameState.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "data/profile/UserDataJson.h"
#include "engine/scene/Time.h"
#include "framework/fsm/ProcedureManager.h"
#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

// Every other state reads "Stop", the same word that is answered when there is no level at all.
const char* NameOf(BattleState state) {
    switch (state) {
    case BattleState::Battling:
        return "Battling";
    case BattleState::Settlement:
        return "Settlement";
    default:
        return "Stop";
    }
}

} // namespace

nlohmann::ordered_json DescribeGameState(const Playtest& playtest) {
    // All keys are set here, so a reader finds the same fields in the same order whatever the game
    // is doing.
    nlohmann::ordered_json state{{"procedure", GameEntry::Procedure().CurrentProcedureName()},
                                 {"forms", Playtest::OpenForms()},
                                 {"battle", "Stop"},
                                 {"timeScale", Time::Scale()},
                                 {"level", 0},
                                 {"own", 0},
                                 {"enemies", 0},
                                 {"errors", playtest.ErrorCount()},
                                 {"profile", nullptr}};
    if (const LevelControl* battle = ProcedureLevel::CurrentLevelControl()) {
        state["battle"] = NameOf(battle->State());
        state["level"] = battle->levelInitData.Level();
        state["own"] = battle->levelBattlingData.dicOurUnits.Size();
        state["enemies"] = battle->levelBattlingData.dicEnemyUnits.Size();
    }
    // `profile` stays null, rather than an empty object, while there is no player data.
    if (GameEntry::Data().HasData<Data::DataPlayer>())
        state["profile"] = ToJson(GameEntry::Data().GetData<Data::DataPlayer>().userData);
    return state;
}

} // namespace Orbek
