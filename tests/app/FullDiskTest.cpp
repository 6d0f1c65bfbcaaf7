#include "support/ChildProcess.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Orbek {
namespace {

/// While it lives, no file takes another byte.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &former);
        const rlimit none{0, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former); }

private:
    rlimit former{};
};

using FullDiskTest = GameTest;

TEST_F(FullDiskTest, IsReportedOnceAndTheGameSavesAgainWhenThereIsRoom) {
    Launch({.profile = R"({"gem": 1})"});
    {
        const FullDisk full;
        WaitForMainScreen();
        Profile().gem = 2;
        Wait(3 * Data::DataPlayer::AutoSaveSeconds);
    }
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    EXPECT_EQ(Data::SaveFile(folder / "player.es3").Load().value().gem, 1);
    Restart();
    EXPECT_EQ(Profile().gem, 2);
}

TEST_F(FullDiskTest, AConsoleThatTakesNothingDoesNotStopTheGame) {
    folder.Write("settings.json", "worth an error line");
    ChildProcess playtest(
        {"sh", "-c", R"("$0" --data-dir "$1" 2>/dev/full)", ChildProcess::Built("orbek-playtest"), folder.Path()});
    EXPECT_EQ(playtest.Finish(), 0);
}

} // namespace
} // namespace Orbek
