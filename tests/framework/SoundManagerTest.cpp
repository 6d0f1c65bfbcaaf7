#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

class SoundManagerTest : public FrameworkTest {
protected:
    int Play(std::string_view group, int priority) {
        return sound.PlaySound("Assets/GameMain/Sounds/button.ogg", group, {.priority = priority});
    }

    SoundManager& sound = framework->sound;
};

TEST_F(SoundManagerTest, AFullGroupGivesUpItsLeastImportantAndOldestSound) {
    sound.AddSoundGroup("Hits", {.agentCount = 3});
    const int important = Play("Hits", 5);
    const int older = Play("Hits", 1);
    const int newer = Play("Hits", 1);
    EXPECT_FALSE(sound.IsPlaying(Play("Hits", 0)));
    EXPECT_TRUE(sound.IsPlaying(Play("Hits", 1)));
    EXPECT_FALSE(sound.IsPlaying(older));
    EXPECT_TRUE(sound.IsPlaying(newer));
    EXPECT_TRUE(sound.IsPlaying(important));
}

TEST_F(SoundManagerTest, AGroupMayKeepASoundAgainstItsEqualsUntilItEnds) {
    sound.AddSoundGroup("Hits", {.agentCount = 1, .avoidBeingReplacedBySamePriority = true});
    const int first = Play("Hits", 1);
    EXPECT_FALSE(sound.IsPlaying(Play("Hits", 1)));
    Tick(2 * Time::TicksPerSecond);

    const int later = Play("Hits", 0);
    sound.StopSound(first);
    EXPECT_TRUE(sound.IsPlaying(later));
}

} // namespace
} // namespace Orbek
