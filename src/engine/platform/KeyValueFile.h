#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Orbek {

/// Named values kept in a JSON file of the data directory.
/// A value of another type than the one asked for counts as absent.
class KeyValueFile {
public:
    /// Reads the file; a damaged one is set aside with an error, and the store starts empty. One that cannot be opened
    /// is left as it is, with an error, and is never written over.
    explicit KeyValueFile(std::filesystem::path path);
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;
    /// Saves what has changed.
    ~KeyValueFile();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Replaces the file when something has changed. A failure is reported and leaves the old file whole.
    void Save();

private:
    using Value = std::variant<bool, int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    T GetOr(std::string_view key, T fallback) const;

    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool mustNotWrite = false;
};

} // namespace Orbek
