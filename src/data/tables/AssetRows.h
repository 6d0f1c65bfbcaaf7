#pragma once

#include "data/tables/Amount.h"
#include "data/tables/TableInfo.h"
#include "engine/base/Excerpt.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

struct DRAssetsPath {
    static constexpr TableInfo Table{"AssetsPath", {2}};

    int Id = 0;
    std::string AssetPath;
    std::string ResourceGroupIndexs;
};

struct DRPoolParam {
    static constexpr TableInfo Table{"PoolParam", {2}};

    int Id = 0;
    std::string GroupName;
    Amount<float> InstanceAutoReleaseInterval;
    Amount<int> InstanceCapacity;
    Amount<float> InstanceExpireTime;
    int InstancePriority = 0;
};

struct DREntity {
    static constexpr TableInfo Table{"Entity", {2}};

    int Id = 0;
    std::string Name;
    int AssetId = 0;
    int EntityGroupId = 0;
};

struct DREntityGroup {
    static constexpr TableInfo Table{"EntityGroup", {2}};

    int Id = 0;
    std::string Name;
    int PoolParamId = 0;
};

struct DRItem {
    static constexpr TableInfo Table{"Item", {2}};

    int Id = 0;
    std::string Name;
    int AssetId = 0;
    int ItemGroupId = 0;
};

struct DRItemGroup {
    static constexpr TableInfo Table{"ItemGroup", {2}};

    int Id = 0;
    std::string Name;
    int PoolParamId = 0;
};

struct DRScene {
    static constexpr TableInfo Table{"Scene", {2}};

    int Id = 0;
    std::string Name;
    int AssetId = 0;
    std::string Procedure; ///< Entered once the scene has loaded.
};

struct DRSound {
    static constexpr TableInfo Table{"Sound", {2}};

    int Id = 0;
    std::string Name;
    int AssetId = 0;
    int SoundGroupId = 0;
    int SoundPlayParamId = 0;
};

struct DRSoundGroup {
    static constexpr TableInfo Table{"SoundGroup", {2}};

    /// Far more than can be told apart; each voice is kept, and looked through for every sound played.
    static constexpr int MostAgents = 256;

    int Id = 0;
    std::string Name;
    Amount<int, Least::Zero, MostAgents> SoundAgentCount; ///< Sounds that can play at once.
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    Amount<float> Volume;
};

/// The sound groups that the settings' two switches turn on and off, by name.
inline constexpr std::array<std::string_view, 1> MusicSoundGroups{"Music"};
inline constexpr std::array<std::string_view, 2> EffectSoundGroups{"SFX", "SFX/UI"};

/// What is wrong with the sound groups, and which of them has it: past the last when none does.
struct SoundGroupFault {
    std::size_t group;
    std::string what;
};

/// The first fault of the groups that sounds play in, named in the order of their first mention, or nothing. The sound
/// service keeps one group of a name, and a switch of the settings that finds no group leaves its sounds playing.
inline std::optional<SoundGroupFault> SoundGroupsFault(const std::vector<std::string_view>& names) {
    std::set<std::string_view> earlier;
    for (std::size_t group = 0; group < names.size(); ++group)
        if (!earlier.insert(names[group]).second)
            return SoundGroupFault{group, fmt::format("another group is named '{}' too", Excerpt(names[group]))};
    using Names = std::span<const std::string_view>;
    for (const Names switched : {Names(MusicSoundGroups), Names(EffectSoundGroups)})
        for (const std::string_view name : switched)
            if (!earlier.contains(name))
                return SoundGroupFault{names.size(), fmt::format("no sound plays in a group named '{}', which a "
                                                                 "switch of the settings turns on and off",
                                                                 name)};
    return std::nullopt;
}

struct DRSoundPlayParam {
    static constexpr TableInfo Table{"SoundPlayParam", {2}};

    int Id = 0;
    Amount<float> Time; ///< Where playback starts, in seconds.
    bool Mute = false;
    bool Loop = false;
    int Priority = 0;
    Amount<float> Volume;
    Amount<float> FadeInSeconds;
    Amount<float> Pitch;
    float PanStereo = 0;
    Amount<float> SpatialBlend;
    Amount<float> MaxDistance;
    Amount<float> DopplerLevel;
};

struct DRUIForm {
    static constexpr TableInfo Table{"UIForm", {2}};

    int Id = 0;
    std::string Name;
    int UIGroupId = 0;
    int AssetId = 0;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;
};

struct DRUIGroup {
    static constexpr TableInfo Table{"UIGroup", {2}};

    /// A form is shown at its group's depth plus its place among the open forms of the group, so that the forms of two
    /// groups closer than this are shown among each other: with one depth for all, the tutorial's mask lay over the
    /// battle and its pause button could not be pressed.
    static constexpr int LeastGap = 10;
    /// A hundred times a depth still counts as a whole number.
    static constexpr int MostDepth = 10'000'000;

    int Id = 0;
    std::string Name;
    int Depth = 0;
};

/// Why the forms of `group` cannot be shown apart from those of the other groups that forms open in, or nothing.
inline std::optional<std::string> UIGroupDepthFault(const DRUIGroup& group, std::span<const DRUIGroup* const> groups) {
    if (group.Depth < -DRUIGroup::MostDepth || group.Depth > DRUIGroup::MostDepth)
        return fmt::format("its Depth {} lies beyond {}", group.Depth, DRUIGroup::MostDepth);
    for (const DRUIGroup* other : groups)
        if (other != &group && other->Depth > group.Depth - DRUIGroup::LeastGap &&
            other->Depth < group.Depth + DRUIGroup::LeastGap)
            return fmt::format("its Depth {} lies within {} of the Depth {} of group {}, and their forms would be "
                               "shown among each other",
                               group.Depth, DRUIGroup::LeastGap, other->Depth, other->Id);
    return std::nullopt;
}

} // namespace Orbek
