/*
 * Covers the way of a player's record to disk and back, including what happens when that way is
 * interrupted. Beside the current save lies the previous one, which steps in when the current is
 * missing or unreadable; unreadable text is set aside under a name ending in .damaged, while an
 * entry that cannot be opened is left alone and blocks saving. The tests put bytes or odd entries
 * in these places, start a player, and compare the record, the files and the log. LoadPlayer()
 * stands for a start of the game, so calling it twice checks that the first start left the disk in
 * a sound state.
 */
#include "data/profile/UserDataJson.h"
#include "support/DataTest.h"
#include "support/FullDisk.h"

#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace Orbek::Data {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class SaveTest : public DataTest {
protected:
    /// Leaves a save with 2 gems and a previous one with 1.
    void SaveTwice() {
        DataPlayer& player = LoadPlayer();
        // The loop ends with 3 gems in memory, a number that is on neither file. A later load that
        // gives 2 or 1 therefore tells which file it came from, and one that gives 3 betrays a
        // save that should not have happened.
        for (player.userData.gem = 1; player.userData.gem <= 2; ++player.userData.gem)
            player.SaveData();
    }

    /// A save of the player "someone".
    static std::string Saved(const std::string& fields) {
        // The id is needed because a record without one counts as unreadable. The fields follow a
        // comma, so they must not be empty.
        return R"({"userData": {"userId": "someone", )" + fields + "}}";
    }

    // Sends the fields through a complete start, with its reading, completing and limiting,
    // instead of setting them in memory.
    UserData& LoadFields(const std::string& fields) {
        folder.Write("player.es3", Saved(fields));
        return LoadPlayer().userData;
    }

    std::filesystem::path save = folder / "player.es3";
};

TEST_F(SaveTest, WithoutASaveThePlayerStartsWithAKeyOneCardSlotAndEveryPack) {
    const UserData& record = LoadPlayer().userData;
    EXPECT_THAT(record.userId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.dungeonKey, 1);
    // Exactly one slot can be used at first; the second exists but is locked.
    EXPECT_EQ(record.cardSkillSlots, (std::vector<CardSkillSlot>{{SkillSlotState::Free}, {SkillSlotState::Lock}}));
    EXPECT_TRUE(record.hasBuyedSpeedUpForever && record.hasBuyedStarterPacks && record.hasBuyedEpicPacks);
}

// Starts from a new record and changes its top-level flags, integers and unset dates, so that a
// field lost on the way comes back as its default and shows up. The changed values must also lie
// within the limits applied on loading, or they would come back altered.
TEST_F(SaveTest, EveryFieldSurvivesWithTheOrderOfItsMaps) {
    UserData record = LoadPlayer().userData;
    // The second stamp is 2^53 + 1, the first whole number a double cannot hold. Passing through a
    // double would turn its last digit from 3 into 2.
    record.UserActualVisitTimeStamp = {1, 9'007'199'254'740'993};
    // These maps keep their order of insertion. Sorting by number would give 2, 7, 10 here, and
    // sorting the keys as text would put 101 before 302 in the next map.
    record.hasLookedCardDetail = {{10, true}, {2, false}, {7, true}};
    record.unitLevelDic = {{302, 2}, {101, 5}};
    record.shopCountAndTime[EnumShop::Gems20].FreeTime = Clock::Now() + TimeSpan(1);
    record.lastSpeedUpTime = 0.1f;
    Json changed = ToJson(record);
    for (Json& value : changed) {
        if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number_integer())
            value = value.get<int>() + 3;
        else if (value == FormatDateTime(MinDateTime))
            value = "2026-02-28T23:59:59";
    }

    SaveFile(save).Save(UserDataFromJson(changed));
    const UserData loaded = SaveFile(save).Load().value();
    // Comparing the written text also compares the order of the keys, which a comparison of values
    // could overlook.
    EXPECT_EQ(ToJson(loaded).dump(), changed.dump());
    EXPECT_THAT(loaded.hasLookedCardDetail, ElementsAre(Key(10), Key(2), Key(7)));
    EXPECT_EQ(loaded.shopCountAndTime, record.shopCountAndTime);
    EXPECT_EQ(loaded.lastSpeedUpTime, 0.1f);
}

TEST_F(SaveTest, CoinsSurviveAtAnySize) {
    // The amounts include fractions, a value near the top of the float range, 2^24 + 1, which a
    // float cannot hold exactly, and 7^90 with its 77 digits. Both forms of the amount are
    // compared, so a value that slips from one into the other is noticed.
    for (const BIorF& coins :
         {BIorF(12.5f), BIorF(-0.5f), BIorF(-7), BIorF(16'777'217), BIorF(3e38f), BIorF(BigInt::Pow(7, 90))}) {
        UserData record;
        record.coinNum = coins;
        SaveFile(save).Save(record);
        const BIorF loaded = SaveFile(save).Load()->coinNum;
        EXPECT_EQ(loaded.f, coins.f);
        EXPECT_EQ(loaded.bi(), coins.bi());
    }
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAndThePreviousOneTakesItsPlace) {
    // The texts fail at different stages: some are not JSON, some have the wrong shape, some hold
    // a value of the wrong type. The nested brackets are valid JSON, but 100,000 levels could
    // exhaust the stack of a reader that calls itself for each one.
    const std::string damaged[] = {
        "",
        R"({"userData": {"gem": 2)",
        "[]",
        R"({"other": {}})",
        Saved(R"("gem": "many")"),
        Saved(R"("Date": "yesterday")"),
        Saved(R"("unitLevelDic": {"first": 1})"),
        Saved(R"("coinNum": {"bi": "1e9", "f": 0})"),
        std::string(100'000, '[') + std::string(100'000, ']'),
        // Read as they are, these would hold a new player.
        R"({"userData": {}})",
        R"({"userData": {"junk": 1, "gem": 3}})",
        R"({"userData": {"userId": null, "gem": 3}})",
        R"({"userData": {"userId": "", "gem": 3}})",
        R"({"userData": {"userId": 7}})",
        R"({"userData": {"userId": ["someone"]}})",
        R"({"userData": null})",
        R"({"userData": []})",
        R"({"userData": {"userId": ")" + std::string(MaxUserIdBytes + 1, 'x') + R"("}})",
        Saved(R"("unitLevelDic": {)" +
              [] {
                  // Builds valid JSON with valid integer keys, about 230 KB long. A save of over 2
                  // MiB is accepted in a later test, so it is not the length of the file that gets
                  // this one refused.
                  std::string keys;
                  for (int key = 1; key <= 20'000; ++key)
                      keys += (key > 1 ? ", \"" : "\"") + std::to_string(key) + "\": 1";
                  return keys;
              }() +
              "}"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 60));
        // Makes a fresh pair in each round, because the round before has used up its previous
        // save.
        SaveTwice();
        folder.Write("player.es3", text);
        EXPECT_EQ(LoadPlayer().userData.gem, 1);
        EXPECT_EQ(LoadPlayer().userData.gem, 1) << "A start without a save in between must not lose it again.";
        // One error for two starts: the second finds a readable save in place and has nothing to
        // report. Emptying the log here lets the next round count from zero.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("cannot be read")));
        // The bytes are kept exactly as they were found. The copy is then removed, so that the
        // next round has to produce its own.
        EXPECT_EQ(Files::Read(folder / "player.es3.damaged"), text);
        std::filesystem::remove(folder / "player.es3.damaged");
    }
}

// Another user's save, say, after a run with sudo. It may well be whole.
TEST_F(SaveTest, ASaveThatCannotBeOpenedIsLeftAsItIsAndNothingIsSavedOverIt) {
    namespace fs = std::filesystem;
    // Here the place is taken by something that cannot be read as a file, which says nothing about
    // the player's data. Opening a pipe without a writer would normally block, so that case also
    // shows that the start does not hang.
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"player.es3", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder"},
        {"player.es3", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"player.es3", [](const fs::path& file) { fs::create_symlink(file, file); }, "too many levels"},
        // With no current save, the previous one is the player's.
        {"player.es3.previous", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder"},
    };
    for (const auto& [name, make, reason] : cases) {
        SCOPED_TRACE(reason);
        SaveTwice();
        const fs::path odd = folder / name;
        fs::remove(odd);
        // Loading turns to the previous save only when the current one is gone, so the current is
        // removed when the odd entry stands in the other place.
        if (odd != save)
            fs::remove(save);
        make(odd);
        const fs::path other = odd == save ? folder / "player.es3.previous" : save;
        const auto otherBytes = Files::Read(other);

        // The same object loads and then saves, because the failed load is what must keep the
        // later save from writing. The default record passed below would otherwise replace the
        // player's progress.
        SaveFile file(save);
        try {
            file.Load();
            ADD_FAILURE() << "loaded";
        } catch (const UnopenableSave& error) {
            EXPECT_EQ(error.file, odd);
            EXPECT_THAT(error.reason, HasSubstr(reason));
        }
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(AllOf(HasSubstr(odd.string()), HasSubstr(reason))));
        file.Save(UserData());
        // Looks at the entry itself. Following the link that points to itself would fail instead
        // of finding it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(odd)));
        EXPECT_EQ(Files::Read(other), otherBytes);
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr(".damaged")));
        fs::remove_all(folder / "player.es3");
        fs::remove_all(folder / "player.es3.previous");
    }
}

TEST_F(SaveTest, AMissingSaveIsTakenBackFromThePreviousOne) {
    SaveTwice();
    // A damaged save is set aside, and the disk is full when the previous one should take its place.
    folder.Write("player.es3", "damaged");
    {
        // As long as this object lives, the previous save can be read but not put in place of the
        // damaged one. The start still yields its gem, and leaves no current save behind.
        const FullDisk full;
        EXPECT_EQ(LoadPlayer().userData.gem, 1);
    }
    ASSERT_FALSE(exists(save));
    // Drops the errors of the preparation, so that the check at the end covers only the starts
    // that follow.
    log.errors.clear();

    const std::string userId = LoadPlayer().userData.userId;
    EXPECT_EQ(LoadPlayer().userData.gem, 1) << "The previous save was taken back, and is the current one now.";
    // A new player would have received an id of its own, so the equal id shows that the same
    // player was taken back.
    EXPECT_EQ(SaveFile(save).Load().value().userId, userId);
    // Two saves push the restored record through both files. If the first had kept an unreadable
    // file as the previous save, the loop below would find it.
    for (int autosave = 0; autosave < 2; ++autosave)
        Get<DataPlayer>().SaveData();
    for (const char* file : {"player.es3", "player.es3.previous"})
        EXPECT_EQ(SaveFile(folder / file).Load().value().gem, 1) << file;
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveTest, StartsAnewWhenNoSaveCanBeRead) {
    // The second text is well-formed but has no user id, so being valid JSON is not enough to be
    // taken for a player.
    for (const std::string previous : {"two", R"({"userData": {"gem": 5}})"}) {
        SCOPED_TRACE(previous);
        folder.Write("player.es3", "one");
        folder.Write("player.es3.previous", previous);
        // The first load inside this call is the start that finds both files unreadable. It sets
        // them aside under their own names and begins with a new player, who is then saved with 1
        // and 2 gems.
        SaveTwice();
        EXPECT_EQ(LoadPlayer().userData.gem, 2);
        EXPECT_EQ(Files::Read(folder / "player.es3.damaged"), "one");
        EXPECT_EQ(Files::Read(folder / "player.es3.previous.damaged"), previous);
        EXPECT_THAT(std::exchange(log.errors, {}), testing::Each(HasSubstr("cannot be read")));
        for (const char* aside : {"player.es3.damaged", "player.es3.previous.damaged"})
            std::filesystem::remove(folder / aside);
    }
}

TEST_F(SaveTest, AFullDiskIsReportedOnceAndLeavesTheSaveWhole) {
    SaveTwice();
    {
        const FullDisk full;
        // Saving is retried again and again, as it would be during a game, but the failure is
        // logged only the first time. Memory holds 3 gems, so loading 2 afterwards shows that the
        // save on disk was not touched.
        for (int attempt = 0; attempt < 3; ++attempt)
            Get<DataPlayer>().SaveData();
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(LoadPlayer().userData.gem, 2);
}

TEST_F(SaveTest, ARecordTooLargeForTheNextStartIsNotSavedOverOneThatItCanRead) {
    SaveTwice();
    UserData record = SaveFile(save).Load().value();
    record.gem = 3;
    // An id of 3 MiB makes the text longer than a start would read. Written out, it would put an
    // unreadable file in place of a good one, so it is refused before the files change.
    record.userId = std::string(3 << 20, 'x');
    // Both attempts use one object, and only the first is reported.
    SaveFile file(save);
    for (int attempt = 0; attempt < 2; ++attempt)
        file.Save(record);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("longer than")));
    EXPECT_EQ(SaveFile(save).Load().value().gem, 2);
    EXPECT_FALSE(exists(folder / "player.es3.damaged"));
}

// Each start is noted, and a player may start the game a few times a day for years.
TEST_F(SaveTest, OnlyTheLastThousandStartsAreKept) {
    DataPlayer& player = LoadPlayer();
    auto& stamps = player.userData.UserActualVisitTimeStamp;
    // Fills the list to its limit with ones and marks the oldest with 0. Three more starts drop
    // three stamps from the front, so a 1 stands there and the size is unchanged.
    stamps.assign(MaxVisitStamps, 1);
    stamps.front() = 0;
    for (int start = 0; start < 3; ++start)
        player.UpdateUserActualVisitTimeStamp();
    EXPECT_EQ(stamps.size(), MaxVisitStamps);
    EXPECT_EQ(stamps.front(), 1);
    EXPECT_EQ(stamps.back(), TimeUtility::GetCurrentTimeStamp());

    // As an earlier version wrote it after 150,000 starts, which kept them all: over 2 MiB.
    constexpr std::int64_t FirstStart = 1'600'000'000;
    // The stamps are consecutive numbers, so a value tells its position and the last checks can
    // name exactly which ones were kept.
    constexpr std::int64_t Starts = 150'000;
    Json record = ToJson(UserData());
    record["gem"] = 777;
    record["UserActualVisitTimeStamp"] = Json::array();
    for (std::int64_t stamp = FirstStart; stamp < FirstStart + Starts; ++stamp)
        record["UserActualVisitTimeStamp"].push_back(stamp);
    // With one tab per level, each stamp takes 15 bytes: a line break, three tabs, ten digits and
    // a comma. That makes about 2,250,000 bytes, above the 2,097,152 that the next line asks for.
    const std::string earlier = Json{{"userData", record}}.dump(1, '\t') + '\n';
    ASSERT_GT(earlier.size(), std::size_t{2} << 20);
    folder.Write("player.es3", earlier);
    const UserData& loaded = LoadPlayer().userData;
    EXPECT_EQ(loaded.gem, 777);
    // Loading shortens the list from the front: the newest stamp, 1,600,149,999, is still the
    // last.
    EXPECT_EQ(loaded.UserActualVisitTimeStamp.size(), MaxVisitStamps);
    EXPECT_EQ(loaded.UserActualVisitTimeStamp.front(), FirstStart + Starts - static_cast<std::int64_t>(MaxVisitStamps));
    EXPECT_EQ(loaded.UserActualVisitTimeStamp.back(), FirstStart + Starts - 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

// Both ways: what adding stops at is saved and loads as it was, and a save beyond it loads at it.
TEST_F(SaveTest, AnAmountStopsWhereASaveIsReadSoThatWhatWasAddedIsWhatLoads) {
    using Add = void (DataPlayer::*)(int, std::string_view, bool);
    // The tickets have no member pointer because their function takes no reason and so has another
    // signature. The null marks them, both for the call and for the rule on negative amounts.
    const struct {
        const char* field;
        Add add;
    } currencies[] = {{"gem", &DataPlayer::AddGem},
                      {"redBottleNum", &DataPlayer::AddRedBottle},
                      {"dungeonKey", &DataPlayer::AddDungeonKey},
                      {"ticketSkipAd", nullptr}};
    // The limit applies on loading and again on adding. A save of 2,147,483,647 with -1 added must
    // give MaxAmount - 1; limiting only after the addition would give MaxAmount.
    const struct {
        std::int64_t saved;
        int added;
        int held;
    } cases[] = {
        {1'999'999'990, 40, MaxAmount},     {MaxAmount, 1, MaxAmount},         {2'147'483'647, 0, MaxAmount},
        {2'147'483'647, -1, MaxAmount - 1}, {-1'999'999'990, -40, -MaxAmount}, {-2'147'483'648, 0, -MaxAmount},
    };
    for (const auto& [field, add] : currencies) {
        for (const auto& [saved, added, held] : cases) {
            // Only gems and tickets can be held below zero, so the negative cases are skipped for
            // bottles and keys.
            const bool mayBeNegative = add == &DataPlayer::AddGem || !add;
            if (held < 0 && !mayBeNegative)
                continue;
            SCOPED_TRACE(fmt::format("{} {} + {}", field, saved, added));
            folder.Write("player.es3", Saved(fmt::format(R"("{}": {})", field, saved)));
            DataPlayer& player = LoadPlayer();
            // Default arguments do not apply through a member pointer, so the last one is spelled
            // out.
            if (add)
                (player.*add)(added, "test", false);
            else
                player.AddTicketSkipAd(added, false);
            // Asks for the player anew on each call, since a load happens between the two uses.
            // Going through JSON lets the name of the field select the amount.
            const auto heldNow = [&] { return ToJson(Get<DataPlayer>().userData)[field].get<int>(); };
            EXPECT_EQ(heldNow(), held);
            Get<DataPlayer>().SaveData();
            LoadPlayer();
            EXPECT_EQ(heldNow(), held) << "after the next start";
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

// Coins are a big number, and a save is read up to a number of digits: the largest loads, and adding stops at it.
TEST_F(SaveTest, CoinsStopAtTheLargestThatASaveIsReadWith) {
    // The largest amount is a row of nines, so adding 1 would need one digit more than a save may
    // have.
    const std::string largest(MaxAmountDigits, '9');
    const struct {
        std::string saved;
        int added;
    } cases[] = {{largest, 1}, {largest, -1}, {"-" + largest, -1}};
    for (const auto& [saved, added] : cases) {
        SCOPED_TRACE(fmt::format("{:.8} + {}", saved, added));
        folder.Write("player.es3", Saved(fmt::format(R"("coinNum": {{"bi": "{}", "f": 0}})", saved)));
        DataPlayer& player = LoadPlayer();
        const BigInt before = player.userData.coinNum.bi();
        ASSERT_EQ(before.ToString(), saved);
        player.AddCoin(BIorF(added), "test", false);
        // The amount moves only when it goes towards zero. At the positive limit -1 is applied and
        // the last digit becomes 8; +1 there, and -1 at the negative limit, leave it as it was.
        const BigInt held = added > 0 || saved.starts_with('-') ? before : before + added;
        EXPECT_EQ(player.userData.coinNum.bi(), held);
        player.SaveData();
        EXPECT_EQ(LoadPlayer().userData.coinNum.bi(), held) << "after the next start";
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveTest, AProfileThatWasNeverLoadedCannotOverwriteTheSave) {
    SaveTwice();
    // This profile holds only defaults. Saving it must do nothing, or the 2 gems on disk would be
    // replaced.
    DataPlayer().SaveData();
    EXPECT_EQ(LoadPlayer().userData.gem, 2);
}

TEST_F(SaveTest, BeingKilledWhileSavingLosesNothing) {
    using RealClock = std::chrono::steady_clock;
    UserData record = LoadPlayer().userData;
    // The gems count the saves. The child leaves here how many it has finished.
    auto* finished = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // Polls the shared memory, which parent and child both see after the fork and which starts at
    // 0. It uses the real clock because the time of another process is measured here, not that of
    // the game.
    const auto awaitSave = [&](int count) {
        while (*finished < count)
            usleep(100);
        return RealClock::now();
    };
    // A fixed seed gives the same sequence of delays in each run, though the moment of the kill
    // still varies with the machine.
    std::mt19937 random(1);
    int cutShort = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child stays in this loop until it is killed, so it never goes on into the rest of
        // the test. It counts a save only after Save() has returned, so the shared number can lag
        // behind the disk by one but never run ahead.
        while (child == 0) {
            ++record.gem;
            SaveFile(save).Save(record);
            *finished = record.gem;
        }
        // Timed by the child's own pace, the kill falls anywhere in a save on a fast machine and on a slow one.
        const auto start = awaitSave(record.gem + 1);
        // The time between the first and the second finished save is the measure for the delay.
        // The sleep below lasts between 0 and 99 hundredths of it.
        const auto oneSave = awaitSave(record.gem + 2) - start;
        std::this_thread::sleep_for(oneSave * (random() % 100) / 100);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing changes the files while they are
        // being examined.
        waitpid(child, nullptr, 0);

        // A temporary file left behind means that the kill came after it was opened and before it
        // was renamed.
        cutShort += exists(folder / "player.es3.tmp");
        // The loaded record is also where the next child begins, so the gems keep growing over the
        // rounds and old counts cannot satisfy the next wait.
        record = SaveFile(save).Load().value();
        // If the child had counted 41 and was killed just after save 42 took its place, the
        // difference is 1. The previous save likewise is level with the current one or one behind
        // it.
        ASSERT_THAT(record.gem - *finished, testing::AnyOf(0, 1));
        ASSERT_THAT(record.gem - SaveFile(folder / "player.es3.previous").Load().value().gem, testing::AnyOf(0, 1));
    }
    RecordProperty("killsBetweenOpenAndRename", cutShort);
    // Without a single kill in the middle of a save, the rounds would have proved nothing about
    // being interrupted.
    EXPECT_GT(cutShort, 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveTest, AnOlderSaveGainsWhatItLacks) {
    // The maps here are only partly filled. Loading has to keep the entries given and add the
    // others with their defaults, in the usual order: 101 comes before 102 although only 102 was
    // saved.
    const UserData& record = LoadFields(R"("gem": 5, "workshopAttributeLevel": {"13": 4}, "workshopGroups": {"2": true},
        "unitUpgradeDic": {"1": {"102": true}}, "GuideInfo": {"2": true})");
    EXPECT_EQ(record.tenBtnGemNum, 180);
    EXPECT_EQ(record.workshopAttributeLevel.size(), 26u);
    EXPECT_EQ(record.workshopAttributeLevel.At(13), 4);
    EXPECT_TRUE(record.workshopGroups.At(1) && record.workshopGroups.At(2) && !record.workshopGroups.At(3));
    EXPECT_THAT(record.unitUpgradeDic.At(1),
                ElementsAre(Key(101), testing::Pair(102, true), Key(103), Key(104), Key(105)));
    EXPECT_EQ(record.CollectedCardSkills.size(), 20u);
    EXPECT_EQ(record.GuideInfo.size(), 6u);
}

TEST_F(SaveTest, NonsenseIsPulledIntoRange) {
    // Numbers out of range move to the nearest limit, and 1e30 fits no integer type, so it must be
    // limited before it is converted. Entries with unknown keys are dropped, as is a research
    // entry listed under a unit it does not belong to.
    const UserData& record = LoadFields(R"("currentHighestEpisode": -4, "currentBossEventLevel": 1e30, "dungeonKey": -1,
        "lastSpeedUpTime": 1e9, "GuideInfo": {"99": true, "-4": true}, "unlockRewardInfo": {"77": true},
        "workshopAttributeLevel": {"1": -3, "2": 2000000000, "99": 1}, "workshopGroups": {"99": true}, "unitUpgradeDic": {"1": {"201": true}, "9": {"901": true}},
        "CollectedCardSkills": {"1": {"Item1": false, "Item2": 0, "Item3": -1}, "99": {}}, "shopCountAndTime": {"3": {"FreeCount": 1}},
        "cardSkillSlots": [{"skillSlotState": 3, "equippedSkill": 99}, {"skillSlotState": 3, "equippedSkill": 1}, {"skillSlotState": 3, "equippedSkill": 1}])");
    EXPECT_EQ(record.currentHighestEpisode, 1);
    EXPECT_EQ(record.currentBossEventLevel, LevelsPerBossTier);
    EXPECT_EQ(record.dungeonKey, 0);
    EXPECT_EQ(record.lastSpeedUpTime, SpeedUpSeconds) << "No advert gives more.";
    EXPECT_EQ(record.GuideInfo, UserData{}.GuideInfo);
    EXPECT_EQ(record.unlockRewardInfo, UserData{}.unlockRewardInfo);
    EXPECT_EQ(record.workshopAttributeLevel.At(1), 0);
    // The upper limit comes from the attribute's own row in the table, not from one number shared
    // by all attributes.
    EXPECT_EQ(record.workshopAttributeLevel.At(2), Get<DataWorkshop>().GetWorkshopData(2)->ValueMaxLevel);
    EXPECT_FALSE(record.workshopAttributeLevel.Contains(99) || record.workshopGroups.Contains(99) ||
                 record.CollectedCardSkills.Contains(99));
    EXPECT_THAT(Get<DataPlayer>().GetEffectsFromResearch(), IsEmpty());
    EXPECT_EQ(record.CollectedCardSkills.At(1), (CollectedCard{false, 1, 0}));
    EXPECT_EQ(record.shopCountAndTime, UserData{}.shopCountAndTime);
    using enum SkillSlotState;
    // Card 99 does not exist, so its slot becomes free. Card 1 keeps the first slot that names it
    // and loses the second, since a card can be equipped only once. The missing locked slot is
    // added at the end.
    EXPECT_EQ(record.cardSkillSlots, (std::vector<CardSkillSlot>{{Free}, {Equipped, EnumCard::Power}, {Free}, {Lock}}));
    EXPECT_EQ(LoadFields(R"("cardSkillSlots": [])").cardSkillSlots, UserData{}.cardSkillSlots);
    // Pulling values into range is silent; the save still counts as readable and is not set aside.
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveTest, RandomlyEditedSavesLoadSafelyOrAreSetAside) {
    const Json good = ToJson(LoadPlayer().userData);
    // Flattening gives a path to every leaf, from which a random place can be picked.
    const Json leaves = good.flatten();
    const Json odd =
        Json::parse(R"([null, true, -1, 0, 3, 2147483648, -1e300, 0.5, "", "-7", [], [[]], {}, {"0": {}}])");
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        Json::json_pointer place(std::next(leaves.begin(), static_cast<int>(random() % leaves.size())).key());
        // One time in three the step goes up to the parent, so that whole maps, lists or even the
        // complete record are replaced and not just single values.
        if (random() % 3 == 0)
            place.pop_back();
        Json edited = good;
        edited[place] = odd[random() % odd.size()];
        folder.Write("player.es3", Json{{"userData", edited}}.dump());

        const DataPlayer& player = LoadPlayer();
        // Being set aside with an error is a permitted outcome of the load, so its messages are
        // dropped. Whatever player results must then answer the calls below without logging an
        // error, and still have its 26 workshop effects.
        log.errors.clear();
        player.GetEffectsFromCard();
        player.GetEffectsFromResearch();
        player.CheckRedPoint(RedPointTypeEnum::MainFormCardSkill);
        ASSERT_EQ(player.GetAllWorkshopEffect().size(), 26u) << place;
        ASSERT_THAT(log.errors, IsEmpty()) << place;
    }
}

} // namespace
} // namespace Orbek::Data
