/*
 * Plays one short sound in groups with few agents and checks which sounds give way, and how a
 * voice follows a node. PlaySound returns an id even when the group refuses the sound; IsPlaying
 * tells the two cases apart.
 */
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
    // All three agents hold higher priorities, so a sound of priority 0 is turned away.
    EXPECT_FALSE(sound.IsPlaying(Play("Hits", 0)));
    // Priority 1 does not beat 5 but may replace an equal, and of the two equals the one that
    // started first goes.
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

    // Priority 0 could not push out the first sound, so it plays only because that one has ended.
    const int later = Play("Hits", 0);
    // The old id must not stop the sound that now uses the same agent.
    sound.StopSound(first);
    EXPECT_TRUE(sound.IsPlaying(later));
}

TEST_F(SoundManagerTest, ASoundFollowsItsSourceAndOutlivesIt) {
    sound.AddSoundGroup("Hits", {});
    Node& source = Node::Create("source");
    // The loop keeps the voice alive through the ticks that follow, long after the source is gone.
    sound.PlaySound("Assets/GameMain/Sounds/button.ogg", "Hits", {.voice = {.loop = true}, .source = source});
    source.SetLocalPosition({3, 4});
    Tick();
    source.Destroy();
    Tick(2);
    const VoiceSettings* voice = Audio::Get().Settings(VoiceId{1});
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->position, Vec2(3, 4));
}

} // namespace
} // namespace Orbek
