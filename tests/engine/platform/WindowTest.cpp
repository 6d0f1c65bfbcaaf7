/*
 * Checks the strip's arithmetic: 1080 * 9 / 16 = 607.5 is rounded to 608, and (1920 - 608) / 2 =
 * 656 centres it.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace Orbek {
namespace {

TEST(WindowTest, TheScreenIsAPortraitStripInAWideWindowAndAllOfATallOne) {
    EXPECT_EQ(Window::ScreenAreaIn({1920, 1080}), Rect::FromSize({656, 0}, {608, 1080}));
    for (const glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400), glm::ivec2(540, 960)})
        EXPECT_EQ(Window::ScreenAreaIn(size), Rect::FromSize({0, 0}, size));
}

} // namespace
} // namespace Orbek
