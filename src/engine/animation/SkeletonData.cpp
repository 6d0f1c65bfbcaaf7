/*
 * Turns the JSON of a skeleton into bones, slots and animations, refusing malformed input with
 * exceptions. Parse checks all numbers first, then reads bones, slots and animations in that
 * order, because each looks up names among the earlier ones. What it guarantees, namely parents
 * before children, one track entry per bone and slot, and sorted events within the duration, is
 * what SkeletonPlayer relies on when it indexes without checks. Load adds a comparison with the
 * shipped skeleton when the file is an update.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/base/Excerpt.h"
#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/JsonMath.h"

#include <cmath>
#include <set>

namespace Orbek {
namespace {

using Json = nlohmann::json;

// The largest skeleton is some 10 KB, 8 deep.
constexpr JsonLimits Limits{.maxBytes = 2 << 20, .maxDepth = 32};

// A linear search in which the first of several equal names wins. The pointer leads into the
// vector, so it is good only until that grows.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto match = std::ranges::find(items, name, &T::name);
    return match == items.end() ? nullptr : &*match;
}

template <class T>
std::size_t IndexOf(const std::vector<T>& items, const std::string& name) {
    const T* match = FindNamed(items, name);
    if (!match)
        throw std::invalid_argument("there is no bone or slot '" + Excerpt(name) + "'");
    return static_cast<std::size_t>(match - items.data());
}

/// The list or object under `key`; an empty one when it is left out.
const Json& Section(const Json& object, const char* key) {
    // Static because a reference to it is returned. A null value iterates as empty and finds no
    // keys, so callers need no check for a missing section.
    static const Json none;
    const auto section = object.find(key);
    return section == object.end() ? none : *section;
}

// A null sprite is a valid value: a key that holds one makes the slot show nothing from then on.
template <class T>
T ReadValue(const Json& source) {
    if constexpr (std::is_same_v<T, const Sprite*>)
        return source.is_null() ? nullptr : Sprite::Resolve(source.get<std::string>());
    else
        return source.get<T>();
}

Ease ReadEase(const Json& source) {
    const auto ease = ParseEase(source.get<std::string>());
    if (!ease)
        throw std::invalid_argument("there is no ease " + Excerpt(source.dump()));
    return *ease;
}

// A key is a list of time, value and an optional ease: [0.5, 90] in an angle track means 90
// degrees at 0.5 s, with a linear ease.
template <class T>
void ReadTrack(const Json& keys, Track<T>& track) {
    for (const Json& key : keys)
        track.keys.push_back(
            {key.at(0).get<float>(), ReadValue<T>(key.at(1)), key.size() > 2 ? ReadEase(key[2]) : Ease::Linear});
}

BonePose ReadPose(const Json& source) {
    return {source.value("pos", Vec2(0.0f)), source.value("angle", 0.0f), source.value("scale", Vec2(1.0f))};
}

SkeletonData::Bone ReadBone(const Json& source, const SkeletonData& skeleton) {
    SkeletonData::Bone bone{source.at("name"), std::nullopt, ReadPose(source)};
    // Only the bones read so far are searched, so a parent listed later, or the bone itself,
    // throws. That rules out cycles and lets DrawPose work in a single pass.
    if (source.contains("parent"))
        bone.parent = IndexOf(skeleton.bones, source["parent"]);
    return bone;
}

SkeletonData::Slot ReadSlot(const Json& source, const SkeletonData& skeleton) {
    // Without a "sprite" key, Section yields null and the slot starts as a marker.
    const SlotLook look{ReadValue<const Sprite*>(Section(source, "sprite")), source.value("color", Color::White()),
                        source.value("alpha", 1.0f)};
    return {source.at("name"), IndexOf(skeleton.bones, source.at("bone")), ReadPose(source).Transform(), look};
}

/// Lengths in design pixels, angles in degrees, times in seconds: far beyond any pose, and short of one that puts a
/// figure out of sight.
constexpr double MostOfANumber = 100'000;

// Walks lists and objects to any depth; the depth limit given to ParseJson bounds the recursion.
// The bound itself is allowed on both sides: -100000 passes, 100001 throws.
void CheckNumbers(const Json& value) {
    if (value.is_structured()) {
        for (const Json& item : value)
            CheckNumbers(item);
    } else if (value.is_number() && !(std::abs(value.get<double>()) <= MostOfANumber)) {
        throw std::invalid_argument("the number " + Excerpt(value.dump()) + " is out of bounds");
    }
}

/// From a tick to an hour: a shorter animation would loop many times in one tick, and a longer one never ends.
constexpr float ShortestAnimation = 1.0f / 120;
constexpr float LongestAnimation = 3600;

/// Throws unless every key and event of the animation lies within it.
void CheckTimes(const Animation& animation) {
    // Both ends count as inside: in an animation of 2 s, moments at 0 and 2 pass and one at 2.5
    // throws. An event past the end would carry AdvanceCurrent beyond the duration.
    const auto within = [&](float time) { return time >= 0 && time <= animation.duration; };
    const auto keysWithin = [&](const auto& track) {
        return std::ranges::all_of(track.keys, [&](const auto& key) { return within(key.time); });
    };
    bool inside = std::ranges::all_of(animation.events, within, &Animation::Event::time);
    for (const Animation::BoneTracks& bone : animation.bones)
        inside = inside && keysWithin(bone.position) && keysWithin(bone.angle) && keysWithin(bone.scale);
    for (const Animation::SlotTracks& slot : animation.slots)
        inside = inside && keysWithin(slot.sprite) && keysWithin(slot.color) && keysWithin(slot.alpha);
    if (!inside)
        throw std::invalid_argument("the animation '" + Excerpt(animation.name) + "' has a moment outside it");
}

Animation ReadAnimation(const std::string& name, const Json& source, const SkeletonData& skeleton) {
    Animation animation;
    animation.name = name;
    // Checked as a double, before narrowing, so the error shows the figure as it was read.
    const double duration = source.at("duration").get<double>();
    if (!(duration >= ShortestAnimation && duration <= LongestAnimation))
        throw std::invalid_argument(fmt::format("the animation '{0}' lasts {1} s, and must last from {2} s to {3} s",
                                                Excerpt(name), duration, ShortestAnimation, LongestAnimation));
    // Narrowed just as the key times are, so a key written at exactly the duration still compares
    // equal to it.
    animation.duration = static_cast<float>(duration);
    // Sized for the whole skeleton even when few bones move, since the player indexes these lists
    // by bone and slot. An empty track leaves the setup value as it is.
    animation.bones.resize(skeleton.bones.size());
    animation.slots.resize(skeleton.slots.size());
    for (const auto& [boneName, tracks] : Section(source, "bones").items()) {
        Animation::BoneTracks& bone = animation.bones[IndexOf(skeleton.bones, boneName)];
        ReadTrack(Section(tracks, "pos"), bone.position);
        ReadTrack(Section(tracks, "angle"), bone.angle);
        ReadTrack(Section(tracks, "scale"), bone.scale);
    }
    for (const auto& [slotName, tracks] : Section(source, "slots").items()) {
        Animation::SlotTracks& slot = animation.slots[IndexOf(skeleton.slots, slotName)];
        ReadTrack(Section(tracks, "sprite"), slot.sprite);
        ReadTrack(Section(tracks, "color"), slot.color);
        ReadTrack(Section(tracks, "alpha"), slot.alpha);
    }
    for (const Json& event : Section(source, "events"))
        animation.events.push_back({event.at(0), event.at(1)});
    // AdvanceCurrent walks the events with a single index and needs them in order of time. The
    // stable sort keeps events of the same moment in file order.
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
    CheckTimes(animation);
    return animation;
}

} // namespace

// For an update, the shipped file is parsed as well, just for the comparison, and then dropped.
// Only names are compared, so poses, timings and drawing order may differ. Without a shipped file
// to compare, the update is taken as parsed.
std::shared_ptr<SkeletonData> SkeletonData::Load(AssetSource& files) {
    auto skeleton = Parse(files.ReadBytes(Limits.maxBytes));
    // The fighters look for their animations, events and bones by name.
    if (std::optional<AssetSource> shippedFiles = files.HandedOutUpdate() ? files.Shipped() : std::nullopt)
        AssetSource::RequireAllOf(Parse(shippedFiles->ReadBytes(Limits.maxBytes))->Outline(), skeleton->Outline());
    return skeleton;
}

// Each entry spells out its kind, and an event also its animation, so a bone and a slot of the
// same name stay apart in the set.
std::set<std::string> SkeletonData::Outline() const {
    std::set<std::string> parts;
    for (const Bone& bone : bones)
        parts.insert("the bone '" + bone.name + "'");
    for (const Slot& slot : slots)
        parts.insert("the slot '" + slot.name + "'");
    for (const Animation& animation : animations) {
        parts.insert("the animation '" + animation.name + "'");
        for (const Animation::Event& event : animation.events)
            parts.insert("the event '" + event.name + "' of '" + animation.name + "'");
    }
    return parts;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text) {
    // An object forgets the order of its keys, and "the first animation" means the first in the file.
    std::vector<std::string> animationNames;
    bool inAnimations = false;
    // Depth 1 is a key of the outermost object and depth 2 a key one level inside. For
    // "animations" holding "idle" and "walk", those two are collected in that order, while "bones"
    // within "idle" lies deeper and is passed over. The next key at depth 1 switches collecting
    // off again.
    const Json source = ParseJson(text, Limits, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1)
            inAnimations = parsed == "animations";
        else if (event == Json::parse_event_t::key && depth == 2 && inAnimations)
            animationNames.push_back(parsed);
        // Returning true keeps the parsed value; the callback only listens.
        return true;
    });

    // Runs before any conversion, so the readers below can narrow numbers to float without checks
    // of their own.
    CheckNumbers(source);
    auto skeleton = std::make_shared<SkeletonData>();
    for (const Json& bone : Section(source, "bones"))
        skeleton->bones.push_back(ReadBone(bone, *skeleton));
    for (const Json& slot : Section(source, "slots"))
        skeleton->slots.push_back(ReadSlot(slot, *skeleton));
    for (const std::string& name : animationNames)
        skeleton->animations.push_back(ReadAnimation(name, source["animations"][name], *skeleton));
    return skeleton;
}

std::optional<std::size_t> SkeletonData::FindBone(std::string_view name) const {
    const Bone* bone = FindNamed(bones, name);
    return bone ? std::optional(static_cast<std::size_t>(bone - bones.data())) : std::nullopt;
}

const SkeletonData::Slot* SkeletonData::FindSlot(std::string_view name) const {
    return FindNamed(slots, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

} // namespace Orbek
