#pragma once

#include "framework/events/GameEvent.h"

#include <map>
#include <string>
#include <string_view>

namespace Orbek {

class EventPool;
class ResourceManager;

struct LoadConfigSuccessEventArgs : GameEvent<LoadConfigSuccessEventArgs> {
    std::string ConfigAssetName;
    const void* UserData;
};

struct LoadConfigFailureEventArgs : GameEvent<LoadConfigFailureEventArgs> {
    std::string ConfigAssetName;
    std::string ErrorMessage;
    const void* UserData;
};

/// Named numbers that belong to no table.
class ConfigManager {
public:
    /// Far above the configuration the game has, which is under 1 KB.
    static constexpr std::size_t MaxBytes = 1 << 20;

    ConfigManager(ResourceManager& resourceManager, EventPool& eventPool)
        : resources(resourceManager), events(eventPool) {}

    /// Adds the values of an asset in a later tick, then fires one of the two events above with `userData`.
    void ReadData(const std::string& assetName, const void* userData);

    /// Adds lines of a key, a tab and a number; "#" starts a comment line, and blank lines are passed over. Throws on
    /// any other line or a repeated key.
    void ParseData(std::string_view text);

    /// Forgets every value.
    void RemoveAllConfigs() { values.clear(); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// 0 when the key is absent.
    float GetFloat(std::string_view key) const;
    int GetInt(std::string_view key) const { return static_cast<int>(GetFloat(key)); }

private:
    void ParseLine(std::string_view line);

    ResourceManager& resources;
    EventPool& events;
    std::map<std::string, float, std::less<>> values;
};

} // namespace Orbek
