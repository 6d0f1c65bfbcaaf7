#include "data/profile/SaveFile.h"

#include "data/profile/UserDataJson.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/ReadJsonFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Orbek::Data {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* RecordKey = "userData";

// All far above any real save. Beyond them, a made-up file could exhaust the memory, the stack or the player's
// patience.
constexpr JsonLimits Limits{.maxBytes = 2 << 20, .maxDepth = 16, .maxEntries = 10'000};

UserData ReadRecord(const std::filesystem::path& path) {
    const auto document = ReadJsonFile<Json>(path, Limits);
    if (!document)
        throw std::runtime_error("it cannot be opened");
    return UserDataFromJson(document->at(RecordKey));
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace

SaveFile::SaveFile(const std::filesystem::path& path) : current(path), previous(path.string() + ".previous") {}

std::optional<UserData> SaveFile::Load() {
    mustNotWrite = false;
    // The current save goes missing when a damaged one was set aside and the previous one could not be written back
    // in its place: a full disk, or a kill. The previous save is then the player's game, never a new one.
    if (Exists(current)) {
        if (auto record = ReadOrSetAside(current))
            return record;
    }
    if (!Exists(previous))
        return std::nullopt;

    auto record = ReadOrSetAside(previous);
    if (record) {
        Log::Warning("Going on from the previous save.");
        // Without a current save, the next start would begin a new game.
        Save(*record);
    }
    return record;
}

std::optional<UserData> SaveFile::ReadOrSetAside(const std::filesystem::path& path) {
    try {
        return ReadRecord(path);
    } catch (const std::exception& error) {
        if (const auto aside = Files::SetAside(path)) {
            Log::Error("The save '{}' cannot be read ({}). It is kept as '{}'.", path.string(), error.what(),
                       aside->string());
        } else {
            Log::Error("The save '{}' cannot be read ({}) or moved aside. Progress will not be saved.", path.string(),
                       error.what());
            mustNotWrite = true;
        }
        return std::nullopt;
    }
}

void SaveFile::Save(const UserData& record) {
    if (mustNotWrite)
        return;

    Json file;
    file[RecordKey] = ToJson(record);
    DataDirectory::Store(current, file.dump(1, '\t') + '\n', previous);
}

} // namespace Orbek::Data
