#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace lumora::engine {

/// The player's settings: integers, floats and texts by key. A value of another kind reads as the fallback.
class Preferences {
public:
    /// The largest file read as preferences; they take a few hundred bytes.
    static constexpr std::size_t SizeLimit = 1 << 20;

    /// A damaged file, or anything but a regular file within the limit, gives one warning and no settings. A file
    /// that the disk refuses to give up gives one warning too, and is never written over.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return values_.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void Remove(std::string_view key);

    /// Writes the file durably if anything changed. False, with a warning, when that failed.
    bool Save();
    /// The last write failed, and what changed since is not on the disk.
    bool Unsaved() const { return failed_ && changed_; }

    /// From here on changes stay in memory and the file is left as it is, until `Release`, which takes the settings
    /// back to what they were here. A run that must leave the player's settings alone plays within this.
    void Hold();
    void Release();

private:
    void Set(std::string_view key, Json value);

    std::filesystem::path file_;
    Json values_ = Json::Object{};
    bool changed_ = false;
    bool failed_ = false;
    bool unreadable_ = false;
    struct Held {
        Json values;
        bool changed;
    };
    std::optional<Held> held_;
};

}  // namespace lumora::engine
