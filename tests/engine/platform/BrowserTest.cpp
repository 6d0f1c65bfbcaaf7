#include "engine/platform/Browser.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

TEST(BrowserTest, OnlyWebAddressesReachTheOpenerEachWholeAndUntouched) {
    std::vector<std::string> opened;
    const Browser browser([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://example.com/a b;$(reboot)"})
        Browser::Open(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a b;$(reboot)"));
}

} // namespace
} // namespace Orbek
