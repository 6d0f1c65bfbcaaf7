/*
 * One bot plays three runs from a profile that has not agreed to the terms, and the equipped card
 * is demanded only after the third run.
 */
#include "playtest/bots/PlayerBot.h"
#include "support/GameTest.h"

namespace Orbek {
namespace {

using PlayerBotTest = GameTest;

TEST_F(PlayerBotTest, ANewPlayerGetsFromTheTermsToAnEquippedCardByTapsAlone) {
    Launch({.agreed = false, .skipTutorial = false});
    PlayerBot bot(*game, Keen);

    const RunReport first = bot.PlayNextRun();
    EXPECT_LT(first.firstKill.value(), 10);
    EXPECT_GE(first.level, 6);
    EXPECT_GE(first.workshopLevels, 5);

    bot.PlayNextRun();
    bot.PlayNextRun();
    EXPECT_GE(Player().EquippedCardSkillNum(), 1);
}

} // namespace
} // namespace Orbek
