/*
 * Checks how the game's file readers cope with damaged, endlessly nested and absurdly large input.
 * The first kind of test builds a good text, lets Try run a reader on many mutants of it and has
 * the reader's verdict counted. The second kind hands chosen bad inputs to tables of readers and
 * checks the message each gives. Files go into the test's folder, which readers consult ahead of
 * or instead of the shipped files, and the shared log shows what was said.
 */
#include "core/text/JsonLocallizationHelper.h"
#include "core/text/LocalizationText.h"
#include "core/util/GameJsonHelper.h"
#include "data/managers/DataEntity.h"
#include "data/managers/DataSound.h"
#include "data/managers/DataUI.h"
#include "data/managers/DataUnit.h"
#include "data/profile/UserDataJson.h"
#include "data/tables/RowCodec.h"
#include "engine/animation/SkeletonData.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Version.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "framework/releases/VersionInfo.h"
#include "framework/releases/VersionList.h"
#include "framework/updates/ResourceStore.h"
#include "support/AssetBytes.h"
#include "support/DataTest.h"
#include "support/Mutator.h"

// Every reader of a file is fed mutants of a good one. It may take or refuse each, but must get through all of them;
// the sanitizer build also stops at a stray access or a huge allocation.
namespace Orbek::Data {
namespace {

// Supplies the mutants and the ways to judge a reader: by exception, by message, or by the renamed
// file it leaves behind.
class DamagedInputTest : public DataTest {
protected:
    /// `isTaken` reads the next mutant. Unless some are taken and some refused, they are not reaching far enough.
    void Try(int rounds, const std::function<bool()>& isTaken) {
        int taken = 0;
        // Stops at the first failure, so that the log ends with the mutant that caused it.
        for (int round = 0; round < Mutator::Rounds(rounds) && !HasFailure(); ++round) {
            // Drops the lines of earlier rounds, so that a test that looks into the log judges
            // this round alone.
            log.lines.clear();
            taken += isTaken();
        }
        EXPECT_GT(taken, 0);
        // With 300 rounds, 1 to 299 taken mutants pass. None would mean that the mutants are
        // refused at the door, and all that the damage goes unnoticed.
        EXPECT_LT(taken, Mutator::Rounds(rounds));
    }

    /// Readers refuse by throwing, but not for want of memory.
    static bool Succeeds(const std::function<void()>& read) {
        // The two memory errors derive from std::exception, so they have to be caught before it.
        // They mean that a reader believed a damaged length, and passing them on fails the test
        // instead of counting as a refusal.
        try {
            read();
            return true;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::length_error&) {
            throw;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// What the reader said when it refused, or "(taken)".
    static std::string Refusal(const std::function<void()>& read) {
        // A memory error is turned into its text here as well, so callers must look for the words
        // of the refusal they expect.
        try {
            read();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(taken)";
    }

    /// Whether the file was set aside, which is undone for the next round.
    bool WasSetAside(const std::string& name) const { return std::filesystem::remove(folder / (name + ".damaged")); }

    // Kept across the rounds of a test, which each ask it for the next mutant.
    Mutator mutator;
};

TEST_F(DamagedInputTest, Saves) {
    const std::string good = nlohmann::ordered_json{{"userData", ToJson(LoadPlayer().userData)}}.dump();
    Try(300, [&] {
        folder.Write("player.es3", mutator.MutateJson(good));
        // What was loaded is already in the form that gets saved. Writing it as text, parsing it
        // and converting it there and back must change nothing, or a player's second start would
        // differ from the first.
        const auto loaded = ToJson(LoadPlayer().userData);
        EXPECT_EQ(ToJson(UserDataFromJson(nlohmann::ordered_json::parse(loaded.dump()))), loaded)
            << "What was taken must survive its next save.";
        // The check also deletes the renamed file. Left in place, it would make every later round
        // look refused.
        return !WasSetAside("player.es3");
    });
}

TEST_F(DamagedInputTest, Settings) {
    const std::string good = R"({"Agreement":true,"Setting.Language":10,"Setting.MusicVolume":0.5,"Day":"20260310"})";
    Try(500, [&] {
        const KeyValueFile settings(folder.Write("values.json", mutator.MutateJson(good)));
        // Holds for taken and refused mutants alike: whatever became of the number, the game must
        // not get an infinite or undefined volume.
        EXPECT_TRUE(std::isfinite(settings.GetFloat("Setting.MusicVolume")));
        return !WasSetAside("values.json");
    });
}

TEST_F(DamagedInputTest, AFileOfAbsurdSizeIsNotRead) {
    // Growing the file to 2 to the 40th bytes, one tebibyte, leaves a hole after the two
    // characters, so it needs hardly any space on a file system with sparse files.
    for (const char* name : {"values.json", "player.es3"})
        std::filesystem::resize_file(folder.Write(name, "{}"), std::uintmax_t{1} << 40);
    // Opening is enough; the object is dropped at once and only the renamed file matters.
    KeyValueFile(folder / "values.json");
    LoadPlayer();
    EXPECT_TRUE(WasSetAside("values.json") && WasSetAside("player.es3"));

    std::filesystem::resize_file(folder.Write("resources/latest.json", "{}"), std::uintmax_t{1} << 40);
    // This reader gives no release, and the test asks for no renamed file here.
    EXPECT_FALSE(ResourceStore(folder / "resources").Latest());
}

TEST_F(DamagedInputTest, MarksOfReleases) {
    // The marks carry the program's version in their names, so the test has to build the names
    // from the running version to have them read.
    const auto file = [](const char* name) {
        return fmt::format("resources/{0}-{1}.json", name, ApplicationVersion());
    };
    const std::string mark = R"({"version": 3, "contents": "0badf00d-120", "cameThrough": false})";
    const std::string setAside = R"([{"version": 2, "contents": "00c0ffee-99"}, {"version": 1, "contents": "1-1"}])";
    Try(300, [&] {
        folder.Write(file("starting"), mutator.MutateJson(mark));
        folder.Write(file("set-aside"), mutator.MutateJson(setAside));
        // Nothing is called on the store, so its constructor has to read the marks and say what it
        // found.
        const ResourceStore store(folder / "resources");
        // The good mark tells of a start that did not come through, which gets its release set
        // aside. Here that line therefore means that the mark was understood, and its absence that
        // it was refused.
        return log.Contains("is set aside");
    });
}

TEST_F(DamagedInputTest, Tables) {
    std::vector<std::pair<std::string, std::string>> tables;
    // The type_identity argument carries only the row type, so no row has to be built to learn the
    // table's name.
    const auto keep = [&]<class Row>(std::type_identity<Row>) {
        const std::string name(Row::Table.name);
        tables.emplace_back(name, AssetBytes("Assets/GameMain/DataTables/" + name + ".bytes"));
    };
    // Goes through the codec's own list of tables, so a table added there is damaged here without
    // a change to this test.
    std::apply([&](auto... rows) { (keep(rows), ...); }, RowCodec::AllTables<std::type_identity>{});
    Load<DataAssetsPath, DataPoolParam, DataSound, DataUI, DataEntity, DataUnit, DataLevel, DataCard, DataWorkshop>();

    std::size_t next = 0;
    Try(260, [&] {
        // Takes the tables in turn: with ten of them, rounds 0 and 10 would both damage the first.
        // The number of rounds should stay well above the number of tables.
        const auto& [name, good] = tables[next++ % tables.size()];
        // The order matters: the data of the last round goes first, then the damaged table is put
        // in place, and only then does the preload run.
        GameEntry::Data().UnLoadAllData();
        ReplaceTable(name, mutator.Mutate(good));
        GameEntry::Data().PreLoadAllData();
        Update();
        // Removed so that the next round, which damages another table, has only that one damaged.
        std::filesystem::remove(folder / (name + ".bytes"));
        return Succeeds([] { GameEntry::Data().LoadAllData(); });
    });
}

TEST_F(DamagedInputTest, Dictionaries) {
    LocalizationManager& texts = GameEntry::Localization();
    texts.SetParser(&JsonLocallizationHelper::ParseData);
    nlohmann::json words;
    // Gives each text both markup and two placeholders, so that damage can hit the tags, the
    // braces or the numbers.
    for (const TextId id : AllTextIds())
        words[TextKey(id)] = "<color=#FF4343>第</color> {0} of {1}";
    const std::string good = nlohmann::json::array({{{"language", "English"}, {"dic", words}}}).dump();
    Try(200, [&] {
        texts.SetLanguage(LanguageId::ChineseSimplified);
        texts.SetLanguage(LanguageId::English);
        const bool taken = texts.ParseData(mutator.MutateJson(good));
        // Texts are formatted and parsed even when the mutant was refused. A good one shows about
        // ten characters, so the limit of 100,000 only catches damage that makes a text explode.
        for (const TextId id : AllTextIds())
            EXPECT_LT(RichText::Parse(Localized(id, 1, "two")).plain.size(), 100'000u);
        return taken;
    });
}

TEST_F(DamagedInputTest, VersionDocuments) {
    const PackedFile file = Pack("bytes").file;
    // The same name stands there twice, once without a variant and once for zh-cn, which gives
    // ForVariant a choice to make after the parsing.
    const std::string list =
        VersionList{3, {{"Assets/a", "", {"0"}, file}, {"Assets/a", "zh-cn", {"0", "1"}, file}}}.ToText();
    Try(1000, [&] { return Succeeds([&] { VersionList::Parse(mutator.MutateJson(list)).ForVariant("zh-cn"); }); });

    const std::string info = nlohmann::json(VersionInfo{}).dump();
    // The conversion is part of the reading: text that is still valid JSON can hold a value of the
    // wrong type, which get refuses by throwing.
    Try(500, [&] { return Succeeds([&] { nlohmann::json::parse(mutator.MutateJson(info)).get<VersionInfo>(); }); });

    const Packed packed = Pack(list);
    // Does not go through Try, because no mutant has to be taken. Damaged packed bytes may be
    // refused, but if they unpack, the result must be the original text.
    for (int round = 0; round < Mutator::Rounds(200); ++round)
        Succeeds([&] { EXPECT_EQ(packed.file.Unpack(mutator.Mutate(packed.zipBytes)), list); });
}

// Parsed whole, a file of nothing but "[" is a million arrays inside each other, and takes gigabytes.
TEST_F(DamagedInputTest, JsonNestedWithoutEndOrOfAbsurdLengthIsRefusedInOneShortLine) {
    LocalizationManager& texts = GameEntry::Localization();
    texts.SetParser(&JsonLocallizationHelper::ParseData);
    // Empties the lines it reads from, so that the next input cannot pass on the message of the
    // one before.
    const auto lastOf = [](std::vector<std::string>& lines) {
        return lines.empty() ? std::string("(taken)") : std::exchange(lines, {}).back();
    };
    // Makes a reader for one asset type. The text is written under the asset's bare file name,
    // which is how the update's folder overrides a shipped asset.
    const auto asset = [&]<class T>(std::type_identity<T>, std::string assetPath) {
        // An asset of the update that is refused gives way to the shipped one.
        return [this, assetPath, lastOf](const std::string& text) {
            folder.Write(std::filesystem::path(assetPath).filename(), text);
            EXPECT_TRUE(Assets::Load<T>(assetPath));
            // Without this the next input would get the asset that is already loaded, and its file
            // would not be read.
            Assets::ReleaseAll();
            EXPECT_THAT(log.errors, testing::IsEmpty());
            // The first names the asset; what it names may have its own file in the update, and warn after it.
            return log.warnings.empty() ? std::string("(taken)") : std::exchange(log.warnings, {}).front();
        };
    };
    // Each reader takes the input and returns what was said about it, whether that came as a
    // warning, an error or an exception, so that one loop can check them all.
    const std::pair<const char*, std::function<std::string(const std::string&)>> readers[] = {
        {"form", asset(std::type_identity<ObjectTemplate>(), "Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab")},
        {"skeleton", asset(std::type_identity<SkeletonData>(), "Assets/GameMain/Res/Skeletons/ogre.asset")},
        {"atlas", asset(std::type_identity<SpriteAtlas>(), "Assets/GameMain/Res/Atlas/Icons.spriteatlas")},
        {"material", asset(std::type_identity<Material>(), "Assets/GameMain/Res/Materials/UI/UIGray.mat")},
        {"font",
         asset(std::type_identity<Font>(), "Assets/GameMain/Res/Fonts/MontserratAlternates-Black-11 SDF.asset")},
        {"font material",
         asset(std::type_identity<FontMaterial>(), "Assets/GameMain/Res/Fonts/MontserratAlternates-Black-11 dark.mat")},
        {"dictionary",
         [&](const std::string& text) {
             texts.ParseData(text);
             return lastOf(log.warnings);
         }},
        {"version list", [&](const std::string& text) { return Refusal([&] { VersionList::Parse(text); }); }},
        {"save",
         [&](const std::string& text) {
             folder.Write("player.es3", text);
             LoadPlayer();
             // Also clears the renamed file away for the second input.
             EXPECT_TRUE(WasSetAside("player.es3"));
             return lastOf(log.errors);
         }},
    };
    // Each input trips one limit. The brackets are 60,000 bytes, short enough to get to the
    // nesting check, while the second is flat but holds 17 << 20, or 17,825,792, characters in one
    // string.
    const std::pair<std::string, const char*> inputs[] = {
        {std::string(60'000, '['), "nested deeper than"},
        {R"({"userData": {"userId": ")" + std::string(17 << 20, 'x') + "\"}}", "longer than"},
    };
    for (const auto& [reader, read] : readers) {
        for (const auto& [input, reason] : inputs) {
            SCOPED_TRACE(std::string(reader) + ": " + reason);
            const std::string said = read(input);
            EXPECT_THAT(said, testing::HasSubstr(reason));
            // Together with the search for a line break, this holds the message to one short line,
            // however large the input was.
            EXPECT_LT(said.size(), 400u) << said.substr(0, 400);
            EXPECT_EQ(said.find('\n'), std::string::npos);
        }
    }

    // A file of a terabyte with nothing in it is refused unread, since read it would take all the memory.
    const auto sparse = [this](const std::string& assetPath) {
        const auto file = folder.Write(std::filesystem::path(assetPath).filename(), "");
        std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
        return file;
    };
    const auto sparseAsset = [&]<class T>(std::type_identity<T>, std::string assetPath) {
        return [&, assetPath] {
            const auto file = sparse(assetPath);
            // Loading still succeeds because the shipped asset takes over, so the refusal shows
            // only in the warning.
            EXPECT_TRUE(Assets::Load<T>(assetPath));
            Assets::ReleaseAll();
            std::filesystem::remove(file);
            return log.warnings.empty() ? std::string("(taken)") : std::exchange(log.warnings, {}).front();
        };
    };
    const std::pair<const char*, std::function<std::string()>> terabytes[] = {
        {"atlas", sparseAsset(std::type_identity<SpriteAtlas>(), "Assets/GameMain/Res/Atlas/Icons.spriteatlas")},
        {"skeleton", sparseAsset(std::type_identity<SkeletonData>(), "Assets/GameMain/Res/Skeletons/ogre.asset")},
        {"table",
         [&] {
             const std::string table = "Assets/GameMain/DataTables/Unit.bytes";
             const auto file = sparse(table);
             // Reads the table's bytes directly with the limit for data tables, so the refusal
             // comes as an exception and not through the log.
             const std::string said = Refusal([&] { AssetSource(table).ReadBytes(DataTableBase::MaxBytes); });
             std::filesystem::remove(file);
             return said;
         }},
    };
    for (const auto& [reader, read] : terabytes) {
        SCOPED_TRACE(reader);
        EXPECT_THAT(read(), testing::HasSubstr("longer than"));
    }

    // The version information says no more than that it failed.
    for (const auto& [input, reason] : inputs)
        EXPECT_FALSE(GameJsonHelper::ToObject<VersionInfo>(input, VersionInfo::Limits)) << reason;
}

TEST_F(DamagedInputTest, AnAssetThatCouldNotBeLoadedIsTriedAgainOnceTheFilesChange) {
    const std::string path = "Assets/GameMain/Res/Prefab/New.prefab";
    folder.Write("New.prefab", "{");
    // This failure is remembered, which is why the good file written next does not help yet.
    EXPECT_FALSE(Assets::Load<ObjectTemplate>(path));
    folder.Write("New.prefab", R"({"name": "New"})");
    EXPECT_FALSE(Assets::Load<ObjectTemplate>(path)) << "a failure is read again each time it is asked for";
    // Forgets the failure along with the loaded assets; a changed file is read only after this.
    Assets::ReleaseAll();
    EXPECT_TRUE(Assets::Load<ObjectTemplate>(path));
    // Two loads failed, but only the first reported it. Taking the errors out also leaves the log
    // without them.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

// Pages are decoded only when drawn, when one of 100000 x 100000 would ask for 40 GB.
TEST_F(DamagedInputTest, AShippedAtlasWithAPageLargerThanAnyCardTakesIsRefusedWhenItLoads) {
    AssetSource files("Assets/GameMain/Res/Atlas/Icons.spriteatlas", true);
    auto index = nlohmann::json::parse(files.ReadBytes(1 << 20));
    // Only the size stated in the index changes. The page's picture stays as shipped, so the
    // refusal has to come from comparing the number and not from decoding.
    index["pages"][0]["size"] = {100000, 100000};
    EXPECT_THAT(Refusal([&] { SpriteAtlas(index, files); }), testing::HasSubstr("a page's size of 100000"));
}

// A message that quotes a whole line or name of a damaged file may run to megabytes, in the log and on the terminal.
TEST_F(DamagedInputTest, AMessageQuotesOnlyAShortPieceOfWhatItRefuses) {
    // The character takes three bytes in UTF-8, so the loop ends at 100,002 bytes. A cut at an
    // arbitrary byte lands inside a character two times out of three, which the last check below
    // would notice.
    std::string huge;
    while (huge.size() < 100'000)
        huge += "第";
    LocalizationManager& texts = GameEntry::Localization();
    texts.SetParser(&JsonLocallizationHelper::ParseData);
    // Most of these texts break off inside a string, so the parser fails with the whole huge piece
    // in hand. Each reader must shorten it before quoting.
    const std::pair<const char*, std::function<std::string()>> readers[] = {
        {"configuration", [&] { return Refusal([&] { GameEntry::Config().ParseData("range\t" + huge); }); }},
        {"text table", [&] { return Refusal([&] { RowCodec::Parse<DRCardLevel>("\t1\t" + huge); }); }},
        {"template",
         [&] {
             folder.Write("Huge.json", "{\"" + huge);
             return Refusal([] {
                 AssetSource files("Assets/GameMain/Huge.json");
                 ObjectTemplate::ReadDescription(files);
             });
         }},
        {"version list", [&] { return Refusal([&] { VersionList::Parse(R"({"version": ")" + huge); }); }},
        {"version list's names",
         [&] {
             // This document is complete, so that parsing succeeds and the name itself is refused.
             // The \n is a JSON escape, which puts a real line break into the name that the
             // message must not repeat.
             return Refusal([&] {
                 VersionList::Parse(R"({"version": 1, "resources": [{"name": "/\n)" + huge +
                                    R"(", "variant": "", "groups": [], "length": 1, "hashCode": 1,
                                        "zipLength": 1, "zipHashCode": 1}]})");
             });
         }},
        {"dictionary",
         [&] {
             texts.ParseData(R"([{"language": "English", "dic": {")" + huge);
             return log.warnings.back();
         }},
        {"save",
         [&] {
             folder.Write("player.es3", R"({"userData": {"userId": ")" + huge);
             LoadPlayer();
             EXPECT_TRUE(WasSetAside("player.es3"));
             return std::exchange(log.errors, {}).back();
         }},
    };
    for (const auto& [reader, message] : readers) {
        SCOPED_TRACE(reader);
        const std::string said = message();
        EXPECT_LT(said.size(), 400u) << said.substr(0, 400);
        // The message must still quote some of the input, so leaving the piece out altogether does
        // not pass.
        EXPECT_THAT(said, testing::HasSubstr("第"));
        EXPECT_EQ(said.find('\n'), std::string::npos);
        // Writing a string as JSON throws on invalid UTF-8, which makes it a ready test for a
        // character cut in half.
        EXPECT_NO_THROW(nlohmann::json(said).dump()) << "cut inside a character";
    }
}

} // namespace
} // namespace Orbek::Data
