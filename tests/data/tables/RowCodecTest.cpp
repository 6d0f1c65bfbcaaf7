/*
 * Pins down the bytes of table rows and what the codec refuses, both in text and in bytes. Parse
 * turns text into a row and Write turns a row into bytes that start with their length; Read takes
 * the body without that length, so the helpers here pass bodies around. Write accepts bad values,
 * which lets the later tests use it to build the input that Read has to refuse. The last test
 * gives random bodies to the reader of each type in AllTables.
 */
#include "data/tables/RowCodec.h"
#include "framework/tables/BinaryReader.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>

namespace Orbek {
namespace {

using namespace std::string_literals;

template <class Row>
Row ReadBody(std::string_view body) {
    BinaryReader reader(body);
    Row row;
    RowCodec::Read(reader, row);
    return row;
}

TEST(RowCodecTest, TextBecomesTheExpectedBytesAndBack) {
    BinaryWriter file;
    RowCodec::Write(file, RowCodec::Parse<DRWorkshopGroup>("\t300\t2\t-1\t\"ab\"\t1.5\t128\t1,2"));
    // Integers outside the array take seven bits to a byte, lowest first: 300 becomes 0x2C with
    // the high bit set, then 2, while -1 needs five bytes. The array has a four-byte count and
    // four-byte elements. The literal is split so that the escape before "ab" does not swallow
    // those letters as hex digits, and the s suffix keeps the zero bytes.
    const std::string body = "\xAC\x02"
                             "\x02"
                             "\xFF\xFF\xFF\xFF\x0F"
                             "\x02"
                             "ab"
                             "\0\0\xC0\x3F"
                             "\x80\x01"
                             "\2\0\0\0\1\0\0\0\2\0\0\0"s;
    // The body is 29 bytes long, so its length fits in the one byte in front.
    EXPECT_EQ(file.Bytes(), static_cast<char>(body.size()) + body);

    // Bytes after the last column are left unread, not refused.
    const auto row = ReadBody<DRWorkshopGroup>(body + "ignored");
    EXPECT_EQ(row.Id, 300);
    EXPECT_EQ(row.WorkshopCategory, WorkshopCategory::Defense);
    EXPECT_EQ(row.NeedGroup, -1);
    EXPECT_EQ(row.Title, "ab");
    EXPECT_EQ(row.Cost, 1.5f);
    EXPECT_EQ(row.WorkshopIds, (std::vector{1, 2}));
}

TEST(RowCodecTest, TextSkipsTheDesignersComments) {
    const auto row = RowCodec::Parse<DRWorkshop>("\t7\tnote\tName\tnote\tTitle\tText\t2\tx(v)\t2\t0\t1\t0.25\t0\t9");
    EXPECT_EQ(row.EnumName, "Name");
    EXPECT_EQ(row.Title, "Title");
    EXPECT_EQ(row.ValueMaxLevel, 9);
    EXPECT_TRUE(RowCodec::Parse<DRUIForm>("\t1\tnote\tName\t1\t1\tTRUE\tfalse").AllowMultiInstance);
}

TEST(RowCodecTest, RefusesMalformedText) {
    // In turn: a column too few, a column too many, a letter after a number, an empty element
    // between commas, and an empty list.
    for (const char* line :
         {"\t1\t2\t3\t4", "\t1\t2\t3\t4\t5\t6", "\t1\t2x\t3\t4\t5", "\t1\t2\t3\t4\t5,,6", "\t1\t2\t3\t4\t"})
        EXPECT_THROW(RowCodec::Parse<DRDungeonEvent>(line), std::invalid_argument) << line;
}

TEST(RowCodecTest, TrustsNoCountBeyondTheRow) {
    // As little-endian counts these are 2147483647, then all bits set, then 2 with only one
    // element behind it. The last one ends inside the count itself.
    for (const std::string& array : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s, "\2\0\0\0\1\0\0\0"s, "\0\0"s})
        EXPECT_ANY_THROW(ReadBody<DRDungeonEvent>("\1\1\1\1" + array));
    EXPECT_TRUE(ReadBody<DRDungeonEvent>("\1\1\1\1\0\0\0\0"s).EnermyIds.empty());
}

/// The body of a row as the bake writes it, which refuses nothing.
template <class Row>
std::string BodyOf(const Row& row) {
    BinaryWriter file;
    RowCodec::Write(file, row);
    return std::string(BinaryReader(file.Bytes()).ReadCountedBytes());
}

/// What the reader says of the bytes of `row` as the bake writes them: its refusal, or "(taken)".
template <class Row>
std::string ReadingOf(const Row& row) {
    try {
        ReadBody<Row>(BodyOf(row));
    } catch (const std::runtime_error& error) {
        // Only a runtime_error counts as a refusal. Any other exception leaves this function and
        // fails the test.
        return error.what();
    }
    return "(taken)";
}

/// A row of defaults, changed by `edit`.
template <class Row>
Row With(const std::function<void(Row&)>& edit) {
    Row row;
    edit(row);
    return row;
}

// The bake refuses these in the text, but a damaged or foreign file can still bring them.
TEST(RowCodecTest, RefusesTheBytesOfAnAmountOutsideItsColumnOrANumberThatIsNotFinite) {
    const std::string belowZero = " is below zero, and this column holds an amount";
    const std::string zero = "0 is zero, and this column holds an amount above zero";
    const std::pair<std::string, std::string> readings[] = {
        {ReadingOf(With<DRWorkshopGroup>([](auto& row) {
             // The message must name -1000000, so the reader has to let the -1 in NeedGroup pass
             // and has to write Cost out in full, not as -1e+06.
             row.NeedGroup = -1;
             row.Cost = -1000000;
         })),
         "-1000000" + belowZero},
        // A plain number may go below zero.
        {ReadingOf(With<DRWorkshopGroup>([](auto& row) {
             row.NeedGroup = -1;
             row.Cost = 500;
         })),
         "(taken)"},
        {ReadingOf(DRBossEvent{1, 15, -3}), "-3" + belowZero},
        {ReadingOf(With<DRShop>([](auto& row) {
             // Each element is checked by itself: 20 passes and -5 is named.
             row.ItemsNum = {20, -5};
         })),
         "-5" + belowZero},
        {ReadingOf(With<DRWorkshop>([](auto& row) { row.CostBase = -1; })), "-1" + belowZero},
        {ReadingOf(With<DREnemy>([](auto& row) {
             // The attack speed must be above zero, so it gets a valid value here to leave the
             // health as the cause.
             row.BaseHealth = -1;
             row.BaseAttackSpeed = 1;
         })),
         "-1" + belowZero},
        {ReadingOf(DRCardLevel{2, 0}), zero},
        {ReadingOf(With<DREnemy>([](auto& row) {
             row.BaseHealth = 10;
             row.BaseAttackSpeed = 0;
         })),
         zero},
        {ReadingOf(DRSoundGroup{1, "SFX", DRSoundGroup::MostAgents, false, false, 1}), "(taken)"},
        {ReadingOf(DRSoundGroup{1, "SFX", std::numeric_limits<int>::max(), false, false, 1}),
         "2147483647 is above 256, the most that this column holds"},
        {ReadingOf(With<DRCard>([](auto& row) { row.GrowthRate = NAN; })), "a number column holds nan"},
        {ReadingOf(With<DRUnit>([](auto& row) {
             // Minus infinity is below zero too, but the refusal must call it a number that is not
             // finite.
             row.BaseAttackSpeed = 1;
             row.MoveSpeed = -INFINITY;
         })),
         "a number column holds -inf"},
    };
    for (std::size_t index = 0; index < std::size(readings); ++index)
        EXPECT_EQ(readings[index].first, readings[index].second) << "case " << index;
}

TEST(RowCodecTest, RandomBytesAreReadOrRefused) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto tryRow = [&]<class Row>(std::type_identity<Row>) {
        std::string body(random() % 80, '\0');
        // About three bytes in four are 0 or 1, which makes short strings and small counts likely
        // and lets the reader get further into a row than even noise would.
        for (char& byte : body)
            byte = static_cast<char>(random() % 4 == 0 ? random() : random() % 2);
        try {
            ReadBody<Row>(body);
        } catch (const std::runtime_error&) {
            // Refusing is fine; running out of memory or past the end is not.
        }
    };
    // The type_identity values carry only the row types, so that one fold can call tryRow for each
    // of them.
    for (int round = 0; round < 200; ++round)
        std::apply([&](auto... rows) { (tryRow(rows), ...); }, RowCodec::AllTables<std::type_identity>{});
}

} // namespace
} // namespace Orbek
