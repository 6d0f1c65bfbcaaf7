#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Orbek {
namespace {

TEST(BrowserTest, OnlyWebAddressesReachTheOpenerEachWholeAndUntouched) {
    std::vector<std::string> opened;
    const Browser browser([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://example.com/a b;$(reboot)"})
        Browser::Open(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a b;$(reboot)"));
}

TEST(BrowserTest, TheDesktopsOpenerGetsTheAddressAsItsOnlyArgument) {
    // Stands in for the desktop's opener, and writes down how many arguments it got and the first.
    constexpr const char* Opener = R"(#!/bin/sh
printf '%s\n%s\n' "$#" "$1" > '{0}.tmp'
mv '{0}.tmp' '{0}'
)";
    const TempDirectory folder;
    const auto given = folder / "given";
    const auto opener = folder.Write("xdg-open", fmt::format(Opener, given.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string formerPath = std::getenv("PATH");
    setenv("PATH", (folder.Path().string() + ":" + formerPath).c_str(), 1);

    const std::string address = "https://example.com/?a=1&b=2 3;echo 'x' \"$(id)\"`id`|cat";
    Browser::SystemOpener(address);
    setenv("PATH", formerPath.c_str(), 1);
    for (int wait = 0; wait < 500 && !std::filesystem::exists(given); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::Read(given), "1\n" + address + "\n");
}

} // namespace
} // namespace Orbek
