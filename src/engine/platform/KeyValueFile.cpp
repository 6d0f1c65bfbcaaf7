/*
 * Holds a flat JSON object in memory as a map of typed values and writes it back when something
 * has changed. The constructor reads the file once, the getters and Set work on the map alone, and
 * Save, which the destructor also calls, hands the whole text to DataDirectory::Store.
 */
#include "engine/platform/KeyValueFile.h"

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/ReadJsonFile.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orbek {
namespace {

/// Far above any real store, which holds a few dozen flat keys.
constexpr JsonLimits Limits{.maxBytes = 1 << 20, .maxDepth = 8};

template <class T>
bool Fits(const nlohmann::json& number) {
    // A double holds each int and float exactly, so the comparison loses nothing. For a float,
    // min() would be the smallest positive value, hence lowest().
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file) : path(std::move(file)) {
    std::optional<nlohmann::json> document;
    try {
        document = ReadJsonFile(path, Limits);
        if (document && !document->is_object())
            throw std::runtime_error("it is not a JSON object");
    } catch (const UnreadableFile& error) {
        // It may well be whole, and the player's: written by another user, say.
        Log::Error("'{0}' cannot be read ({1}). It is left as it is, and what changes is not kept.", path.string(),
                   error.what());
        // Otherwise a later Set and Save would replace a file whose contents were never seen.
        mustNotWrite = true;
        return;
    } catch (const std::runtime_error& error) {
        Files::SetAside(path);
        Log::Error("'{0}' is damaged ({1}) and was set aside.", path.string(), error.what());
        return;
    }
    if (!document)
        return;
    // The order of the tests decides the type: 3 becomes an int, 3000000000 is too large for one
    // and becomes a float, and 1e39 fits neither and is skipped, as nulls, lists and objects are.
    for (const auto& [key, value] : document->items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer() && Fits<int>(value))
            values[key] = value.get<int>();
        else if (value.is_number() && Fits<float>(value))
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
}

KeyValueFile::~KeyValueFile() {
    Save();
}

template <class T>
T KeyValueFile::GetOr(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // The type must match as well as the key: a stored 1.5 read through GetInt gives the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool KeyValueFile::GetBool(std::string_view key, bool fallback) const {
    return GetOr(key, fallback);
}

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    return GetOr(key, fallback);
}

float KeyValueFile::GetFloat(std::string_view key, float fallback) const {
    // Someone editing the file by hand writes 1 for 1.0.
    const auto entry = values.find(key);
    if (entry != values.end() && std::holds_alternative<int>(entry->second))
        return static_cast<float>(std::get<int>(entry->second));
    return GetOr(key, fallback);
}

std::string KeyValueFile::GetString(std::string_view key, std::string fallback) const {
    return GetOr(key, std::move(fallback));
}

void KeyValueFile::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // Setting an equal value causes no write. An int 1 over a float 1.0 does count as a change,
    // since variants that hold different types are unequal.
    changed = changed || added || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueFile::Save() {
    if (!changed || mustNotWrite)
        return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is replaced because dump would otherwise throw, and an exception that leaves
    // the destructor ends the process.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // After a failed store the flag stays set, so the next Save tries again.
    changed = !DataDirectory::Store(path, text);
}

} // namespace Orbek
