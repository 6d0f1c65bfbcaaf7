#pragma once

#include "data/tables/Amount.h"
#include "data/tables/TableInfo.h"

#include <string>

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

    int Id = 0;
    std::string Name;
    int Depth = 0;
};

} // namespace Orbek
