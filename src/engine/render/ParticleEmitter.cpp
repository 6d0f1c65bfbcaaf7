/*
 * Draws sprays of particles without storing any particle. `Play` notes the start time, `Draw`
 * derives each particle's generation and age from the time since then, and `Pose` turns a seed and
 * an age into a transform.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

namespace Orbek {
namespace {

/// The next of a fixed series of numbers in -1..1. Drawing must not use up the game's random numbers.
float Scatter(unsigned& state) {
    state += 0x9E3779B9u;
    unsigned mixed = (state ^ state >> 16) * 0x85EBCA6Bu;
    mixed = (mixed ^ mixed >> 13) * 0xC2B2AE35u;
    // The upper 16 bits give 0..65535, which become -1 up to just below 1; 0x8000 gives 0.
    return static_cast<float>(mixed >> 16) / 0x8000 - 1;
}

} // namespace

void ParticleEmitter::Configure(const Properties& properties) {
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    properties.Read("color", color);
    properties.Read("count", count);
    properties.Read("lifetime", lifetime);
    properties.Read("area", area);
    properties.Read("speed", speed);
    properties.Read("direction", direction);
    properties.Read("spread", spread);
    properties.Read("gravity", gravity);
    properties.Read("spin", spin);
    properties.Read("scale", scale);
    properties.Read("endScale", endScale);
    properties.Read("loop", loop);
    properties.Read("playOnActivate", playOnActivate);
}

void ParticleEmitter::OnActivate() {
    if (playOnActivate)
        Play();
}

void ParticleEmitter::Play() {
    startTime = Time::UnscaledElapsed();
    // Enters the seeds, so that a replay scatters differently from the play before it.
    ++plays;
}

bool ParticleEmitter::IsPlaying() const {
    // The test of `lifetime` also protects the divisions in `Draw` and `Pose`.
    return startTime && lifetime > 0 && (loop || Time::UnscaledElapsed() - *startTime < lifetime);
}

void ParticleEmitter::Draw(DrawList& list, const Affine& toScreen, const Color& tint) const {
    if (!sprite || !IsPlaying())
        return;
    const double lives = (Time::UnscaledElapsed() - *startTime) / lifetime;
    for (int i = 0; i < count; ++i) {
        // A loop staggers the births over one lifetime. With a count of 4 and 1.5 lifetimes gone,
        // particle 1 is at 1.25: its second generation, a quarter through its life. A negative
        // value means that it is not born yet.
        const double own = loop ? lives - static_cast<double>(i) / count : lives;
        if (own < 0)
            continue;
        const auto generation = static_cast<unsigned>(own);
        const auto t = static_cast<float>(own - generation);
        Color faded = color * tint;
        // Full strength for two thirds of the life, then a linear fade: half is left at 5/6.
        faded.a *= Clamp01(3 * (1 - t));
        // Gives the particles of one generation consecutive seeds: with a count of 12, the first
        // play uses 12..23 and its next generation 24..35.
        const auto seed = static_cast<unsigned>(i) + static_cast<unsigned>(count) * (generation + plays);
        list.AddSprite(*sprite, toScreen * Pose(seed, t * lifetime), {.tint = faded});
    }
}

// Each `Scatter` call advances the local `seed`, so the order of the calls decides which number
// each property gets, and it has to be the same for every age or the particle would jump. The
// braces around the first two matter: they guarantee evaluation from left to right.
Affine ParticleEmitter::Pose(unsigned seed, float age) const {
    const Vec2 start = Vec2{Scatter(seed), Scatter(seed)} * area / 2.0f;
    const float heading = Radians(direction + Scatter(seed) * spread / 2);
    const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * speed * (1 + Scatter(seed) / 3);
    const float size = Lerp(scale, endScale, age / lifetime) * (1 + Scatter(seed) / 4);
    const Vec2 position = start + velocity * age - Vec2(0, gravity * age * age / 2);
    return Affine::From(position, spin * Scatter(seed) * age, Vec2(size));
}

void ParticleRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (const auto* emitter = GetNode().GetComponent<ParticleEmitter>())
        emitter->Draw(list, toScreen);
}

} // namespace Orbek
