#pragma once

#include "engine/animation/Track.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Orbek {

class AssetSource;

struct Sprite;

/// Where a bone stands on its parent, in design pixels and degrees.
struct BonePose {
    Vec2 position{0.0f};
    float angle = 0;
    Vec2 scale{1.0f};

    /// Positions and angles add up, scales multiply.
    BonePose With(const BonePose& offset) const {
        return {position + offset.position, angle + offset.angle, scale * offset.scale};
    }
    Affine Transform() const { return Affine::From(position, angle, scale); }
};

/// What a slot shows.
struct SlotLook {
    /// Null for a marker.
    const Sprite* sprite = nullptr;
    Color color;
    float alpha = 1;
};

/// A keyed movement of a skeleton, with named moments.
struct Animation {
    struct BoneTracks {
        Track<Vec2> position;
        Track<float> angle;
        Track<Vec2> scale;

        /// What the animation adds to the setup pose.
        BonePose Sample(float time) const {
            return {position.Sample(time, Vec2(0.0f)), angle.Sample(time, 0), scale.Sample(time, Vec2(1.0f))};
        }
    };

    struct SlotTracks {
        Track<const Sprite*> sprite;
        Track<Color> color;
        Track<float> alpha;

        SlotLook Sample(float time, const SlotLook& setup) const {
            return {sprite.Sample(time, setup.sprite), color.Sample(time, setup.color),
                    alpha.Sample(time, setup.alpha)};
        }
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    /// One entry for each bone and each slot of the skeleton.
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
    /// In the order of their times.
    std::vector<Event> events;
};

/// The asset that describes a figure made of sprites on bones, and how it moves.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// Of the sprite on its bone.
        Affine placement;
        SlotLook setup;
    };

    /// Parents first.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    /// In the order of the file.
    std::vector<Animation> animations;

    static std::shared_ptr<SkeletonData> Load(AssetSource& files);
    /// From the baked text. Throws when that is malformed.
    static std::shared_ptr<SkeletonData> Parse(std::string_view text);
    /// Every bone, slot, animation and animation event by name: what the fighters look for, and what an update's
    /// skeleton keeps of the shipped one.
    std::set<std::string> Outline() const;

    std::optional<std::size_t> FindBone(std::string_view name) const;
    const Slot* FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

} // namespace Orbek
