/*
 * Plays one animation at a time, mixes it with the one before, and samples the result for bones
 * and slots. Advance runs once per tick while the player is active: it starts a queued animation
 * when due, moves the current one from event to event, and reports through onEvent, onComplete and
 * OnAdvanced. Listeners may call Play or Deactivate in the middle of a step; the interrupted flag
 * then ends that step. Sampling changes no state, so drawing and followers can ask at any time.
 */
#include "engine/animation/SkeletonPlayer.h"

#include "engine/animation/Animations.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

#include <boost/container/small_vector.hpp>

namespace Orbek {
namespace {

// One shared empty skeleton stands in for none, so data is never null and lookups simply find
// nothing.
std::shared_ptr<const SkeletonData> NoSkeleton() {
    static const auto empty = std::make_shared<const SkeletonData>();
    return empty;
}

/// Turns the short way round.
BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    // The remainder brings the turn into -180 to 180 degrees: from 350 to 10 it is 20, not -340,
    // so half way is 360 rather than 180.
    return {Lerp(from.position, to.position, share), from.angle + std::remainder(to.angle - from.angle, 360.0f) * share,
            Lerp(from.scale, to.scale, share)};
}

} // namespace

SkeletonPlayer::SkeletonPlayer(float pixelSize) : pixelSize(pixelSize), data(NoSkeleton()) {}

void SkeletonPlayer::ConfigurePlayer(const Properties& properties) {
    // The skeleton comes first: the start animation is looked up in it, and SetData resets
    // startAnimation.
    if (std::string path; properties.Read(SkeletonProperty, path))
        SetData(Assets::Load<SkeletonData>(path));
    if (std::string name; properties.Read("animation", name)) {
        startAnimation = data->FindAnimation(name);
        if (!startAnimation)
            properties.Complain("animation", "is not in the skeleton");
    }
    properties.Read("loop", startAnimationLoops);
    properties.Read("timeScale", timeScale);
    properties.Read("unscaledTime", unscaledTime);
}

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> skeleton) {
    // The state and startAnimation point into the old skeleton, so they are cleared before it is
    // let go.
    ClearState();
    startAnimation = nullptr;
    data = skeleton ? std::move(skeleton) : NoSkeleton();
}

void SkeletonPlayer::Activate() {
    Animations::Get().players.Add(*this);
    if (startAnimation)
        Play(*startAnimation, {.loop = startAnimationLoops});
}

void SkeletonPlayer::Deactivate() {
    Animations::Get().players.Remove(*this);
    interrupted = true;
}

void SkeletonPlayer::Play(std::string_view name, const PlayOptions& options) {
    if (const Animation* animation = data->FindAnimation(name))
        Play(*animation, options);
    else
        Log::Error("The skeleton has no animation '{0}'.", name);
}

void SkeletonPlayer::Play(const Animation& animation, const PlayOptions& options) {
    // The outgoing animation is kept at the time it had reached and stands still while it is mixed
    // out.
    previous = current;
    mixLeft = previous.animation ? options.mix : 0;
    current = {&animation, options};
    queued = {};
    // LastStep counts time within the current animation, so a follower does not look back past the
    // start of the new one.
    lastStep = 0;
    interrupted = true;
}

void SkeletonPlayer::Queue(const Animation& animation, float delay, const PlayOptions& options) {
    queued = {&animation, options};
    queueDelay = delay;
}

void SkeletonPlayer::ClearState() {
    current = previous = queued = {};
    mixLeft = lastStep = 0;
    interrupted = true;
}

void SkeletonPlayer::Advance(float scaledSeconds, float unscaledSeconds) {
    const float seconds = (unscaledTime ? unscaledSeconds : scaledSeconds) * timeScale;
    // Reset before the early return, so a halted player reports no movement. Negative time is
    // ignored too: nothing plays backwards.
    lastStep = 0;
    if (seconds <= 0)
        return;
    // An animation that plays once holds the queue back, and the delay starts only after its end.
    // A loop never ends, so there the delay runs at once.
    if (queued.animation && (!IsPlaying() || current.options.loop)) {
        queueDelay -= seconds;
        if (queueDelay <= 0)
            Play(*queued.animation, PlayOptions(queued.options));
    }
    // The mix runs at the player's speed; the time scale of the single animation does not affect
    // it.
    mixLeft -= seconds;
    if (IsPlaying()) {
        AdvanceCurrent(seconds * current.options.timeScale);
        OnAdvanced();
    }
}

// Steps from one event or end to the next, so none is missed in a long step. With a loop of 1 s,
// an event at 0.5, the time at 0.4 and 0.7 s to go, it stops at 0.5 for the event and at 1 for the
// completion, then goes round to 0.1. lastStep ends at 0.7.
void SkeletonPlayer::AdvanceCurrent(float seconds) {
    const Animation& animation = *current.animation;
    const auto moveTo = [&](float time) {
        seconds -= time - current.time;
        lastStep += time - current.time;
        current.time = time;
    };

    interrupted = false;
    // However fast a loop plays, one step goes round it this often at most and drops the rest of its time: a step of
    // millions of laps would take seconds, and past a few million a lap no longer shortens what is left of the step.
    constexpr int MostLaps = 256;
    int laps = 0;
    while (!interrupted && !current.ended) {
        const bool eventsLeft = current.nextEvent < animation.events.size();
        const float stop = eventsLeft ? animation.events[current.nextEvent].time : animation.duration;
        // The sum of the ticks may fall a hair short of a time that is a whole number of them.
        constexpr float Tolerance = 1e-5f;
        if (current.time + seconds + Tolerance < stop) {
            moveTo(current.time + seconds);
            return;
        }
        // Listeners see the pose of the very moment they are told about.
        moveTo(stop);
        if (eventsLeft) {
            // The index moves on before the listeners run, so a listener that calls Play does not
            // have its new state changed afterwards.
            onEvent.Emit(animation, animation.events[current.nextEvent++].name);
            continue;
        }
        // The restart or the end is recorded before onComplete is emitted; done after it, this
        // would overwrite an animation that a listener has just started.
        const bool again = current.options.loop && animation.duration > 0;
        if (again)
            current = {&animation, current.options};
        else
            current.ended = true;
        onComplete.Emit(animation);
        if (again && ++laps == MostLaps)
            return;
    }
}

BonePose SkeletonPlayer::BoneOffset(std::size_t bone, float secondsAgo) const {
    if (!current.animation)
        return {};
    float time = current.time - secondsAgo;
    // Looking back past the start of a loop wraps into the lap before: in a loop of 2 s at 0.25,
    // half a second ago is -0.25, which becomes 1.75.
    if (const float duration = current.animation->duration; time < 0 && current.options.loop && duration > 0)
        time -= std::floor(time / duration) * duration;
    const BonePose offset = current.animation->bones[bone].Sample(time);
    const float weight = MixWeight();
    // The weight is the share of the previous animation, which is sampled at its frozen time
    // whatever secondsAgo is.
    return weight > 0 ? Blend(offset, previous.animation->bones[bone].Sample(previous.time), weight) : offset;
}

// Climbs the chain of parents up to the root and so costs one sample per ancestor. DrawPose needs
// all bones and builds them in one pass instead.
Affine SkeletonPlayer::BoneTransform(std::size_t bone, float secondsAgo) const {
    const SkeletonData::Bone& source = data->bones[bone];
    const Affine local = source.setup.With(BoneOffset(bone, secondsAgo)).Transform();
    return source.parent ? BoneTransform(*source.parent, secondsAgo) * local : local;
}

SlotLook SkeletonPlayer::LookOf(std::size_t slot) const {
    const SlotLook& setup = data->slots[slot].setup;
    SlotLook look = current.animation ? current.animation->slots[slot].Sample(current.time, setup) : setup;
    if (const float weight = MixWeight(); weight > 0) {
        const SlotLook before = previous.animation->slots[slot].Sample(previous.time, setup);
        // Only colour and alpha are mixed; the sprite is that of the current animation from its
        // first moment.
        look.color = Lerp(look.color, before.color, weight);
        look.alpha = Lerp(look.alpha, before.alpha, weight);
    }
    return look;
}

void SkeletonPlayer::DrawPose(DrawList& list, const Affine& originToScreen, const Paint& paint) const {
    boost::container::small_vector<Affine, 32> boneToScreen;
    for (const SkeletonData::Bone& bone : data->bones) {
        // The number of transforms built so far is the index of this bone. Since parents come
        // first, the parent's transform is already in the list.
        const Affine local = bone.setup.With(BoneOffset(boneToScreen.size())).Transform();
        boneToScreen.push_back((bone.parent ? boneToScreen[*bone.parent] : originToScreen) * local);
    }
    for (std::size_t i = 0; i < data->slots.size(); ++i) {
        const SkeletonData::Slot& slot = data->slots[i];
        const SlotLook look = LookOf(i);
        // Markers and fully transparent slots add nothing to the list.
        if (!look.sprite || look.alpha <= 0)
            continue;
        Paint slotPaint = paint;
        slotPaint.tint = paint.tint * look.color.WithAlpha(look.color.a * Clamp01(look.alpha));
        list.AddSprite(*look.sprite, boneToScreen[slot.bone] * slot.placement, slotPaint);
    }
}

} // namespace Orbek
