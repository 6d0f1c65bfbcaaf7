/*
 * Feeds handmade bytes and text to the loaders of data tables, configuration and scenes and
 * compares what they keep, report or refuse. Where only the format matters, the input is parsed
 * straight from memory. Where events matter, a test provides an asset, starts recording one type
 * of event, asks for the load and then calls Tick before it looks at the result.
 */
#include "framework/FrameworkException.h"
#include "support/EventRecorder.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using namespace std::string_view_literals;

struct NamedRow {
    void ParseDataRow(BinaryReader& reader) {
        Id = reader.Read7BitEncodedInt32();
        Name = reader.ReadString();
    }

    int Id = 0;
    std::string Name;
};

using DataLoadingTest = FrameworkTest;

TEST_F(DataLoadingTest, ATableKeepsFileOrderAndSkipsBytesAfterARowsLastField) {
    DataTable<NamedRow> table;
    // The first byte of a row is its length. Row one has 6 bytes: AC 02 is 0x2C + 2 * 128 = 300,
    // then the text length 2, "xy", and a spare "?" that must not shift the next row. Row two
    // holds -1 in five bytes and an empty name.
    table.ParseData("\x06\xAC\x02\x02xy?"
                    "\x06\xFF\xFF\xFF\xFF\x0F\x00"sv);
    ASSERT_EQ(table.GetAllDataRows().size(), 2u);
    EXPECT_EQ(table.GetAllDataRows()[1].Id, -1);
    EXPECT_EQ(table.GetDataRow(300)->Name, "xy");
    EXPECT_EQ(table.GetDataRow(1), nullptr);
}

TEST_F(DataLoadingTest, ADamagedTableFailsItsLoadAndKeepsNoRows) {
    // Every entry follows a sound row with id 1. In "text past its row" the row ends after its 2
    // bytes, so the "x" lies outside it although the data goes on.
    const std::pair<const char*, std::string_view> damages[] = {
        {"row past the end", "\x7F\x02\x00"sv},   {"negative row length", "\xFF\xFF\xFF\xFF\x0F"sv},
        {"text past its row", "\x02\x02\x01x"sv}, {"six-byte int", "\x07\x80\x80\x80\x80\x80\x01\x00"sv},
        {"repeated id", "\x02\x01\x00"sv},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        EventRecorder<LoadDataTableFailureEventArgs> failures(framework->event);
        ProvideAsset(folder.Path(), name, std::string("\x02\x01\x00"sv).append(bytes));
        auto& table = framework->dataTable.CreateDataTable<NamedRow>(name);
        framework->dataTable.ReadData(table, name, this);
        Tick();
        ASSERT_EQ(failures.events.size(), 1u);
        EXPECT_EQ(failures.events[0].UserData, this);
        // The sound first row must go too: a table is filled completely or not at all.
        EXPECT_TRUE(table.GetAllDataRows().empty());
    }
}

TEST_F(DataLoadingTest, TheConfigurationTakesOnlyCommentsAndKeysWithNumbers) {
    ConfigManager& config = framework->config;
    config.ParseData("# comment\r\n\n \t\nrange\t0.75\r\nangle\t-25");
    EXPECT_EQ(config.GetFloat("range"), 0.75f);
    EXPECT_EQ(config.GetInt("angle"), -25);
    EXPECT_EQ(config.GetFloat("absent"), 0.0f);
    // "range\t2" is well formed and fails only because the first parse already set that key. "key
    // 1" fails because a tab, not a space, separates key and value.
    for (const char* line : {"key", "key\t", "\t1", "key\t1,5", "key 1", "range\t2", "low\tnan", "high\t-inf"})
        EXPECT_THROW(config.ParseData(line), FrameworkException) << line;
}

TEST_F(DataLoadingTest, ASceneReportsEachAssetThatItNamesOnce) {
    ProvideAsset(folder.Path(), "scene", R"({"components": [
        {"type": "Image", "properties": {"sprite": "Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi"}}],
        "children": [{"components": [
        {"type": "Image", "properties": {"sprite": "Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_quan"}}]}]})");
    EventRecorder<LoadSceneDependencyAssetEventArgs> dependencies(framework->event);
    framework->scene.LoadScene("scene", this);
    Tick();
    // Two images in different nodes use two sprites of one atlas. The part after "#" is cut off
    // before names are compared, so one dependency remains.
    ASSERT_EQ(dependencies.events.size(), 1u);
    EXPECT_EQ(dependencies.events[0].DependencyAssetName, "Assets/GameMain/Res/Atlas/Icons.spriteatlas");
    EXPECT_EQ(dependencies.events[0].LoadedCount, 1);
    EXPECT_EQ(dependencies.events[0].TotalCount, 1);
}

} // namespace
} // namespace Orbek
