/*
 * Fills the disk or the console under the game and checks that it plays on and loses no save. The
 * first two tests run the game inside the test and compare its live profile with what
 * `Data::SaveFile` loads from disk; the last runs the playtest program as a child.
 */
#include "support/FullDisk.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using FullDiskTest = GameTest;

TEST_F(FullDiskTest, IsReportedOnceAndTheGameSavesAgainWhenThereIsRoom) {
    Launch({.profile = R"({"gem": 1})"});
    {
        const FullDisk full;
        WaitForMainScreen();
        Profile().gem = 2;
        Wait(3 * Data::DataPlayer::AutoSaveSeconds);
    }
    // Three autosave intervals fit into the wait, yet exactly one error may be logged.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    // The failed saves must leave the old file whole, so it still loads with the 1.
    EXPECT_EQ(Data::SaveFile(folder / "player.es3").Load().value().gem, 1);
    Restart();
    EXPECT_EQ(Profile().gem, 2);
}

// What a full disk leaves behind when it strikes as a damaged save is set aside: only the save before it.
TEST_F(FullDiskTest, APlayerLeftWithOnlyThePreviousSavePlaysOnAsThemselves) {
    const std::string player = R"({"userId": "0b6f4a52-8d1e-4c3a-9f47-2a5e8c1d7b90", "gem": 345, "battleCountNum": 4})";
    folder.Write("player.es3.previous", fmt::format(R"({{"userData": {}}})", player));
    Start();
    EXPECT_EQ(Profile().userId, "0b6f4a52-8d1e-4c3a-9f47-2a5e8c1d7b90");
    EXPECT_EQ(Profile().gem, 345);

    Tap("UIBattlePrepareForm/battle_btn");
    Wait(60);
    // `value()` needs a save that loads, so the run must have left both files intact.
    for (const char* file : {"player.es3", "player.es3.previous"}) {
        const Data::UserData saved = Data::SaveFile(folder / file).Load().value();
        EXPECT_EQ(saved.userId, Profile().userId) << file;
        EXPECT_EQ(saved.gem, 345) << file;
    }
}

TEST_F(FullDiskTest, AConsoleThatTakesNothingDoesNotStopTheGame) {
    folder.Write("settings.json", "worth an error line");
    // `sh -c` hands the first argument after the script to it as `$0` and the next as `$1`. Each
    // write to `/dev/full` fails for want of space.
    ChildProcess playtest(
        {"sh", "-c", R"("$0" --data-dir "$1" 2>/dev/full)", ChildProcess::Built("orbek-playtest"), folder.Path()});
    EXPECT_EQ(playtest.Finish(), 0);
}

} // namespace
} // namespace Orbek
