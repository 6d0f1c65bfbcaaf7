#include "data/profile/SaveFile.h"

#include "data/profile/UserDataJson.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/ReadJsonFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace Orbek::Data {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* RecordKey = "userData";

// All far above any save that the game writes. Beyond them, a made-up file could exhaust the memory, the stack or the
// player's patience.
constexpr JsonLimits Limits{.maxBytes = 2 << 20, .maxDepth = 16, .maxEntries = 10'000};
// Earlier versions kept every start, at 15 bytes each, and wrote saves past 2 MiB after some 140,000 starts. Those are
// still read, up to a million starts, which take a moment; the starts are then cut to the last ones.
constexpr JsonLimits ReadLimits{.maxBytes = 16 << 20, .maxDepth = Limits.maxDepth, .maxEntries = Limits.maxEntries};

/// Nothing when there is no such file.
std::optional<UserData> ReadRecord(const std::filesystem::path& path) {
    const auto document = ReadJsonFile<Json>(path, ReadLimits);
    if (!document)
        return std::nullopt;
    const auto record = document->find(RecordKey);
    if (record == document->end())
        throw std::runtime_error(fmt::format("it holds no \"{}\"", RecordKey));
    return UserDataFromJson(*record);
}

} // namespace

UnopenableSave::UnopenableSave(std::filesystem::path file, std::string reason)
    : runtime_error(fmt::format("the save '{}' cannot be opened ({})", file.string(), reason)), file(std::move(file)),
      reason(std::move(reason)) {}

SaveFile::SaveFile(const std::filesystem::path& path) : current(path), previous(path.string() + ".previous") {}

std::optional<UserData> SaveFile::Load() {
    mustNotWrite = false;
    if (auto record = ReadOrSetAside(current))
        return record;
    // The current save goes missing when a damaged one was set aside and the previous one could not be written back
    // in its place: a full disk, or a kill. The previous save is then the player's game, never a new one.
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
    } catch (const UnreadableFile& error) {
        Log::Error("The save '{}' cannot be opened ({}). It is left as it is, and the game does not go on over it.",
                   path.string(), error.what());
        mustNotWrite = true;
        throw UnopenableSave(path, error.what());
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
    const std::string text = file.dump(1, '\t') + '\n';
    // The record bounds what grows with play, so this is a last guard: a save that the next start would set aside
    // must not take the place of one that it can read.
    try {
        CheckJsonLimits(text, Limits);
    } catch (const std::runtime_error& error) {
        if (!std::exchange(wasRefused, true))
            Log::Error("Progress is not saved in '{}': the save would be {}. The last one is kept.", current.string(),
                       error.what());
        return;
    }
    wasRefused = false;
    DataDirectory::Store(current, text, previous);
}

} // namespace Orbek::Data
