#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <string_view>

namespace Orbek {

struct PlaySoundParams {
    /// Its volume and mute count within the group's.
    VoiceSettings voice{};
    float startSeconds = 0.0f;
    float fadeInSeconds = 0.0f;
    /// In a full group, a sound takes the place of one of lower priority.
    int priority = 0;
    /// The sound comes from this node's place for as long as the handle holds.
    Handle<Node> source{};
};

struct SoundGroupParams {
    /// How many sounds the group plays at once.
    int agentCount = 1;
    bool avoidBeingReplacedBySamePriority = false;
    bool mute = false;
    float volume = 1.0f;
};

/// Plays sounds in groups that share a volume and a limited number of voices.
class SoundManager {
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager();

    bool HasSoundGroup(std::string_view name) const { return groups.contains(name); }
    /// False when the group exists already.
    bool AddSoundGroup(const std::string& name, SoundGroupParams params);

    /// From 0 to 1; the sounds that are playing follow. Throws for an unknown group.
    void SetGroupVolume(std::string_view name, float volume);

    /// Returns a serial id, also when the group had no room or the asset failed to load. Throws for an unknown group.
    int PlaySound(const std::string& assetName, std::string_view groupName, const PlaySoundParams& params);
    /// Does nothing when the sound has ended.
    void StopSound(int serialId, float fadeOutSeconds = 0.0f);
    bool IsPlaying(int serialId) const;

    /// Moves the sounds that have a source along with it.
    void Update();

    /// The asset name and the serial id of every sound that is asked for, whether or not its group has room.
    Signal<std::string_view, int> requested;

private:
    struct Agent {
        VoiceId voice = VoiceId::None;
        int serialId = 0;
        int priority = 0;
        float volumeInGroup = 1.0f;
    };

    struct Group {
        SoundGroupParams params;
        std::vector<Agent> agents;
    };

    struct Binding {
        VoiceId voice;
        Handle<Node> source;
    };

    static Agent* ChooseAgent(Group& group, int priority);
    Group& GetGroup(std::string_view name);
    VoiceId VoiceOf(int serialId) const;

    std::map<std::string, Group, std::less<>> groups;
    std::vector<Binding> bindings;
    int lastSerialId = 0;
};

} // namespace Orbek
