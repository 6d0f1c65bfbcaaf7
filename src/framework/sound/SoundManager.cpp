/*
 * Sounds play through a fixed set of agents in each group, and an agent remembers the voice it
 * last started with its serial id, priority and own volume. PlaySound picks an agent and
 * overwrites it, so a serial id leads to its voice only until that agent is reused. Update has to
 * be called regularly for sounds with a source to follow their node.
 */
#include "framework/sound/SoundManager.h"

#include "engine/platform/Assets.h"
#include "framework/FrameworkException.h"

#include <algorithm>
#include <tuple>

namespace Orbek {

SoundManager::~SoundManager() {
    for (const auto& [name, group] : groups) {
        for (const Agent& agent : group.agents) {
            Audio::Get().Stop(agent.voice);
        }
    }
}

// A negative agent count gives a group without agents, which plays nothing. A group that exists
// already keeps its settings and its sounds.
bool SoundManager::AddSoundGroup(const std::string& name, SoundGroupParams params) {
    return groups.emplace(name, Group{params, std::vector<Agent>(std::max(params.agentCount, 0))}).second;
}

void SoundManager::SetGroupVolume(std::string_view name, float volume) {
    Group& group = GetGroup(name);
    group.params.volume = std::clamp(volume, 0.0f, 1.0f);
    for (const Agent& agent : group.agents) {
        if (VoiceSettings* voice = Audio::Get().Settings(agent.voice)) {
            // Worked out from the sound's own volume rather than the voice's present one, so that
            // changes do not add up: a sound at 0.5 plays at 0.2 in a group at 0.4, and at 0.5
            // again once the group is back at 1.
            voice->volume = agent.volumeInGroup * group.params.volume;
        }
    }
}

int SoundManager::PlaySound(const std::string& assetName, std::string_view groupName, const PlaySoundParams& params) {
    Group& group = GetGroup(groupName);
    // Ids start at 1, as 0 marks an agent that has not played yet.
    const int serialId = ++lastSerialId;
    requested.Emit(assetName, serialId);
    Agent* agent = ChooseAgent(group, params.priority);
    if (auto clip = agent ? Assets::Load<AudioClip>(assetName) : nullptr) {
        VoiceSettings settings = params.voice;
        settings.volume *= group.params.volume;
        settings.mute = settings.mute || group.params.mute;
        if (params.source) {
            settings.position = params.source->WorldPosition();
        }
        Audio& audio = Audio::Get();
        // The agent may still be playing the sound that gives way. It is stopped only now that the
        // new clip is there, so a failed load leaves it playing.
        audio.Stop(agent->voice);
        *agent = {audio.Play(std::move(clip), settings, params.startSeconds, params.fadeInSeconds), serialId,
                  params.priority, params.voice.volume};
        if (params.source) {
            bindings.push_back({agent->voice, params.source});
        }
    }
    return serialId;
}

/// A free agent, or else the one with the least important and oldest sound if that may be replaced.
SoundManager::Agent* SoundManager::ChooseAgent(Group& group, int priority) {
    Agent* weakest = nullptr;
    for (Agent& agent : group.agents) {
        if (!Audio::Get().IsPlaying(agent.voice)) {
            return &agent;
        }
        // Lowest priority first, then lowest serial id, which is the oldest: of (1, 7), (0, 9) and
        // (0, 4) the last is chosen.
        if (!weakest || std::tie(agent.priority, agent.serialId) < std::tie(weakest->priority, weakest->serialId)) {
            weakest = &agent;
        }
    }
    if (!weakest || weakest->priority > priority) {
        return nullptr;
    }
    return weakest->priority == priority && group.params.avoidBeingReplacedBySamePriority ? nullptr : weakest;
}

void SoundManager::StopSound(int serialId, float fadeOutSeconds) {
    Audio::Get().Stop(VoiceOf(serialId), fadeOutSeconds);
}

bool SoundManager::IsPlaying(int serialId) const {
    return Audio::Get().IsPlaying(VoiceOf(serialId));
}

void SoundManager::Update() {
    Audio& audio = Audio::Get();
    // Has to come before the loop below, which uses the node and the voice's settings without
    // checking either.
    std::erase_if(bindings, [&](const Binding& binding) { return !binding.source || !audio.IsPlaying(binding.voice); });
    for (const auto& [voice, source] : bindings) {
        audio.Settings(voice)->position = source->WorldPosition();
    }
}

SoundManager::Group& SoundManager::GetGroup(std::string_view name) {
    const auto found = groups.find(name);
    if (found == groups.end()) {
        throw FrameworkException("There is no sound group '{0}'.", name);
    }
    return found->second;
}

// An id whose agent has been reused is not found and gives None.
VoiceId SoundManager::VoiceOf(int serialId) const {
    for (const auto& [name, group] : groups) {
        if (const auto agent = std::ranges::find(group.agents, serialId, &Agent::serialId);
            agent != group.agents.end()) {
            return agent->voice;
        }
    }
    return VoiceId::None;
}

} // namespace Orbek
