#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/base/Signal.h"

namespace Orbek {

class DrawList;
class Properties;
struct Paint;

struct PlayOptions {
    bool loop = false;
    /// Multiplies the player's own time scale.
    float timeScale = 1;
    /// Seconds over which the pose before blends into this animation.
    float mix = 0;
};

/// Plays one animation of a skeleton at a time; the base of the components that show one. A tick only moves the clock
/// and announces what it passed: poses are worked out when somebody asks for them.
///
/// Template properties: `skeleton`; `animation`, played whenever the node becomes active, and its `loop` (true);
/// `timeScale`; `unscaledTime`, to keep playing while the game's time stands still.
class SkeletonPlayer {
public:
    /// The template property that names the skeleton, the same for every component that plays one.
    static constexpr std::string_view SkeletonProperty = "skeleton";

    /// Each event and each end of a pass is announced exactly once, however many a tick covers. A listener may play
    /// something else or hide the node; what the tick had not reached yet is then not announced.
    Signal<const Animation&, const std::string&> onEvent;
    Signal<const Animation&> onComplete;

    const SkeletonData& Data() const { return *data; }
    void SetData(std::shared_ptr<const SkeletonData> skeleton);

    /// Replaces what is playing and what is queued. An unknown name logs an error.
    void Play(std::string_view name, const PlayOptions& options = {});
    void Play(const Animation& animation, const PlayOptions& options = {});
    /// Plays `animation` in `delay` seconds, counted from the end of the current one unless that loops.
    void Queue(const Animation& animation, float delay, const PlayOptions& options = {});
    /// Back to the setup pose, with nothing playing or queued.
    void ClearState();

    /// An animation that has ended stays current and holds its last pose.
    const Animation* Current() const { return current.animation; }
    bool IsPlaying() const { return current.animation && !current.ended; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// From the bone to the skeleton's origin, in design pixels, as it was `secondsAgo` of the current animation's
    /// time.
    Affine BoneTransform(std::size_t bone, float secondsAgo = 0) const;
    /// How much of the current animation's time the last tick covered.
    float LastStep() const { return lastStep; }
    /// The size of a design pixel on the skeleton's node.
    float PixelSize() const { return pixelSize; }

protected:
    explicit SkeletonPlayer(float pixelSize);
    virtual ~SkeletonPlayer() = default;

    void ConfigurePlayer(const Properties& properties);
    /// The component calls these as it becomes active and inactive.
    void Activate();
    void Deactivate();
    /// After each tick in which an animation moved on.
    virtual void OnAdvanced() {}

    /// What the animations add to the bone's setup pose.
    BonePose BoneOffset(std::size_t bone, float secondsAgo = 0) const;
    void DrawPose(DrawList& list, const Affine& originToScreen, const Paint& paint) const;

    const Animation* startAnimation = nullptr;
    bool startAnimationLoops = true;

private:
    friend class Animations;

    struct Entry {
        const Animation* animation = nullptr;
        PlayOptions options;
        /// Within the current pass.
        float time = 0;
        std::size_t nextEvent = 0;
        bool ended = false;
    };

    void Advance(float scaledSeconds, float unscaledSeconds);
    void AdvanceCurrent(float seconds);
    SlotLook LookOf(std::size_t slot) const;
    /// The share that the animation before still has in the pose.
    float MixWeight() const { return mixLeft > 0 ? mixLeft / current.options.mix : 0; }

    Entry current;
    float timeScale = 1;
    float lastStep = 0;
    float mixLeft = 0;
    bool unscaledTime = false;
    /// Set by whatever a listener can do to make the rest of the tick's announcements wrong.
    bool interrupted = false;
    Entry queued;
    float queueDelay = 0;
    /// Stands still where it was replaced.
    Entry previous;
    float pixelSize;
    std::shared_ptr<const SkeletonData> data;
};

} // namespace Orbek
