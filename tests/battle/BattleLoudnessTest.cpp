/*
 * Records the mix of a battle through the loopback output and compares it with the music alone.
 * The music keeps playing through both recordings, so the difference comes from the fight.
 */
#include "core/sound/SoundExtension.h"
#include "engine/audio/Audio.h"
#include "support/BattleTest.h"

namespace Orbek {
namespace {

struct Levels {
    float peak = 0;
    float rms = 0;
};

class BattleLoudnessTest : public BattleTest {
protected:
    // The first take throws away what was recorded before, so the levels cover just this wait.
    // With no samples the division gives NaN, which fails the comparisons in the test.
    Levels Record(double seconds) {
        Audio::Get().TakeRecording();
        Wait(seconds);
        const std::vector<float> samples = Audio::Get().TakeRecording();
        float peak = 0;
        double energy = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        return {peak, static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())))};
    }
};

TEST_F(BattleLoudnessTest, ACrowdedBattleIsHeardOverTheMusicAndDoesNotClip) {
    Start({.audioOutput = AudioOutput::Loopback});
    StartArena();
    SoundExtension::PlayMusic(EnumSound::BGM);
    const Levels music = Record(5);

    // Nobody may die within the recording, or the crowd would thin out and grow quieter.
    const auto sturdy = [](BattlingUnit& unit) {
        unit.MaxHealth = 1e9;
        unit.AttackSpeed *= 3;
    };
    for (int i = 0; i < 30; ++i) {
        // Ten pairs to a row, 0.6 apart: i = 13 gives x = -0.9 and y = 0.6.
        const Vec2 place{-2.7f + 0.6f * static_cast<float>(i % 10), 0.6f * static_cast<float>(i / 10)};
        Spawn(static_cast<EnumUnit>(1 + i % 5), place - Vec2(0, 1.5f), sturdy);
        Spawn(static_cast<Foe>(static_cast<int>(Foe::Imp) + i % 7), place + Vec2(0, 0.5f), sturdy);
    }
    float x = -2.4f;
    // The exchange hands out x before raising it, so the bosses stand at -2.4, -0.8, 0.8 and 2.4.
    for (const Foe boss : {Foe::Ogre, Foe::Dragon, Foe::Tortoise, Foe::Lich})
        Spawn(boss, {std::exchange(x, x + 1.6f), 2.8f}, sturdy);
    SoundExtension::PlaySound(EnumSound::WarDrum);
    SoundExtension::PlaySound(EnumSound::Warning);
    const Levels battle = Record(20);

    EXPECT_GT(music.rms, 0.01f);
    EXPECT_GT(battle.rms, 1.5f * music.rms);
    EXPECT_LT(battle.peak, 0.99f) << "The limiter holds the peak just below full scale, and should not have to.";
}

} // namespace
} // namespace Orbek
