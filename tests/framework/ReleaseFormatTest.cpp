/*
 * Checks that version lists, version information and packed files are refused unless they are well
 * formed and within limits. Valid lists are built by serialising real objects, and then a single
 * property is broken, so that a refusal has one cause. The last test damages documents at random
 * and accepts two outcomes: an exception, or a value that survives being written and read again.
 */
#include "framework/releases/VersionInfo.h"
#include "framework/releases/VersionList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace Orbek {
namespace {

std::string ListOf(std::string name, PackedFile file = {1, 2, 3, 4}) {
    return VersionList{1, {{std::move(name), "", {"0"}, file}}}.ToText();
}

TEST(ReleaseFormatTest, AListWithANameOutsideTheTreeOrAnAbsurdLengthIsRefused) {
    // Two dots inside a file name are allowed; only a path step that is exactly ".." leads out of
    // the tree.
    EXPECT_EQ(VersionList::Parse(ListOf("Assets/a b..c.mat")).resources.at(0).name, "Assets/a b..c.mat");
    for (const char* name : {"", "/etc/passwd", "../player.es3", "Assets/../../x", "Assets/..", "..\\x", "a\nb"})
        EXPECT_ANY_THROW(VersionList::Parse(ListOf(name))) << name;
    // The first two break the unpacked length, the last two the packed one. The other length stays
    // at a plausible 9.
    for (const PackedFile file : {PackedFile{-1, 0, 9, 0}, {1 << 30, 0, 9, 0}, {9, 0, 0, 0}, {9, 0, 1 << 30, 0}})
        EXPECT_ANY_THROW(VersionList::Parse(ListOf("a", file)));
}

TEST(ReleaseFormatTest, AListThatWouldFillTheMemoryOrTheDiskIsRefused) {
    EXPECT_ANY_THROW(VersionList::Parse(ListOf("a") + std::string(VersionList::MaxTextLength, ' ')));
    VersionList list;
    // No entry exceeds the limit for one file and the names differ, so it is the sum of the
    // lengths that must be refused.
    for (int i = 0; i < 100; ++i)
        list.resources.push_back({std::to_string(i), "", {"0"}, {PackedFile::MaxLength, i, 9, 0}});
    EXPECT_ANY_THROW(VersionList::Parse(list.ToText()));
}

TEST(ReleaseFormatTest, AFileUnpacksOnlyToExactlyWhatWasAnnounced) {
    for (const std::string& plain : {std::string(), std::string(100'000, 'x')}) {
        const auto [file, zip] = Pack(plain);
        EXPECT_EQ(file.Unpack(zip), plain);
        for (const auto field :
             {&PackedFile::length, &PackedFile::hashCode, &PackedFile::zipLength, &PackedFile::zipHashCode}) {
            for (const int error : {-1, 1}) {
                // A fresh copy each time, so exactly one of the four fields is off by one.
                PackedFile wrong = file;
                wrong.*field += error;
                EXPECT_ANY_THROW(wrong.Unpack(zip));
            }
        }
    }
    // The announced length and hash fit the first ten characters, and the packed length and hash
    // are true. Only noticing that the data goes on after ten characters, up to 1,048,576, can
    // refuse it.
    auto [bomb, zip] = Pack(std::string(1 << 20, 'x'));
    bomb.length = 10;
    bomb.hashCode = Pack("xxxxxxxxxx").file.hashCode;
    EXPECT_ANY_THROW(bomb.Unpack(zip));
}

TEST(ReleaseFormatTest, MangledDocumentsAreRefusedOrReadBackTheSame) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string pieces[] = {"",     "\"",    "[",           "{",    "}",    "-",
                                  "null", "1e300", "99999999999", "/../", "\xFF", "\\u0000"};
    std::mt19937 random(1);
    // Makes one to three edits, each replacing zero to three characters with a piece; zero inserts
    // and an empty piece deletes. The modulo needs a text that is not empty, which holds because
    // the edits remove at most nine characters from a much longer one.
    const auto mangle = [&](std::string text) {
        for (auto edits = 1 + random() % 3; edits > 0; --edits)
            text.replace(random() % text.size(), random() % 4, pieces[random() % std::size(pieces)]);
        return text;
    };
    const auto readInfo = [](const std::string& text) {
        return nlohmann::json(nlohmann::json::parse(text).get<VersionInfo>()).dump();
    };
    const auto readList = [](const std::string& text) { return VersionList::Parse(text).ToText(); };
    const auto fuzz = [&](const std::string& sound, auto read) {
        int accepted = 0;
        for (int round = 0; round < 3000; ++round) {
            std::string once;
            try {
                once = read(mangle(sound));
            } catch (const std::exception&) {
                continue;
            }
            ++accepted;
            // Outside the try block on purpose: what a reader has written itself must be readable,
            // so an exception here fails the test.
            ASSERT_EQ(read(once), once);
        }
        // Guards the loop: a reader that refused everything would otherwise pass.
        EXPECT_GT(accepted, 10);
        EXPECT_ANY_THROW(read(deep));
    };
    fuzz(nlohmann::json(VersionInfo{}).dump(), readInfo);
    fuzz(ListOf("Assets/GameMain/DataTables/Unit.bytes"), readList);

    // 2147483648 is one more than an int can hold, and 18446744073709551615 would turn into -1 if
    // merely cut to 32 bits. The c_str() keeps all elements of one type, which the deduced list
    // needs.
    for (const std::string value : {"1.5", "1e300", "2147483648", "18446744073709551615", "true", deep.c_str()})
        EXPECT_ANY_THROW(readInfo("{\"VersionListLength\": " + value + "}"));
}

} // namespace
} // namespace Orbek
