/*
 * Fills a map of named numbers from text assets and answers lookups from it. ReadData queues a
 * request whose callback parses the bytes and reports through an event, while ParseData can also
 * be called directly.
 */
#include "framework/config/ConfigManager.h"

#include "engine/base/ConfigLine.h"
#include "engine/base/Excerpt.h"
#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void ConfigManager::ReadData(const std::string& assetName, const void* userData) {
    // The callbacks run later, so they copy the asset name. Of userData only the pointer is
    // copied; its target has to outlive the event.
    resources.Request(
        [=, this] {
            AssetSource files = resources.Data().Source(assetName);
            try {
                ParseData(files.ReadBytes(MaxBytes));
            } catch (const std::exception& error) {
                if (!files.HandedOutUpdate())
                    throw;
                // The whole set gives way; see DataFiles.
                values.clear();
                // This path ends without either event.
                resources.Data().Refuse(fmt::format("'{0}': {1}", assetName, error.what()));
                return;
            }
            // Reached only once the whole text has parsed.
            resources.Data().Read(files);
            events.Fire<LoadConfigSuccessEventArgs>(this, assetName, userData);
        },
        [=, this](const std::string& error) {
            events.Fire<LoadConfigFailureEventArgs>(this, assetName, error, userData);
        });
}

void ConfigManager::ParseData(std::string_view text) {
    for (const ConfigLine::Numbered& line : ConfigLine::Lines(text))
        ParseLine(line.text);
}

void ConfigManager::ParseLine(std::string_view line) {
    const std::optional<ConfigLine> read = ConfigLine::Read(line);
    if (!read) {
        throw FrameworkException("The line '{0}' is not a key, a tab and a number.", Excerpt(line));
    }
    // The first value stays, as emplace does not overwrite. Keys from earlier assets count as
    // repeats too, and lines before the bad one remain added.
    if (!values.emplace(read->key, read->value).second) {
        throw FrameworkException("The key '{0}' is used twice.", Excerpt(read->key));
    }
}

float ConfigManager::GetFloat(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0.0f : found->second;
}

} // namespace Orbek
