/*
 * Keeps the settings as one JSON object in memory, read from the file once at construction and
 * written back by `Save`. Setters mark a change only when a value really differs, and `Save` does
 * nothing without that mark. `Hold` sets a copy of values and mark aside for `Release` to restore.
 */
#include "engine/app/Preferences.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"

namespace lumora::engine {
namespace {

template <class T>
T Read(const Json& values, std::string_view key, T fallback) {
    const Json* stored = values.Find(key);
    // A missing key, a null and a value that does not convert to `T` all give the fallback.
    if (!stored || stored->IsNull()) return fallback;
    try {
        T value{};
        FromJson(*stored, value);
        return value;
    } catch (const JsonError&) {
        return fallback;
    }
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (!FileExists(file_)) return;
    try {
        values_ = Json::Parse(ReadFilePatiently(file_, SizeLimit)).AsObject();
    } catch (const std::system_error& failure) {
        // The stored choices may well be sound: they are not written over while they cannot be read.
        Log::Warning("The preferences in {} cannot be read: {}", file_.string(), failure.what());
        // Makes `Save` fail from now on. The handler below leaves this unset, so a damaged file is
        // replaced at the next save that has changes.
        unreadable_ = true;
    } catch (const std::exception& failure) {
        Log::Warning("Ignoring the preferences in {}: {}", file_.string(), failure.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(values_, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(values_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(values_, key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Json value) {
    const Json* stored = values_.Find(key);
    // Compared as text, so storing an equal value again causes no write.
    if (stored && stored->ToString() == value.ToString()) return;
    values_.Set(key, std::move(value));
    changed_ = true;
}

void Preferences::Remove(std::string_view key) {
    Json::Object members = values_.AsObject();
    changed_ |= std::erase_if(members, [&](const auto& member) { return member.first == key; }) > 0;
    values_ = std::move(members);
}

bool Preferences::Save() {
    if (!changed_ || held_) return true;
    try {
        // Thrown here to share the failure path below. `changed_` stays set there, so `Unsaved`
        // reports it and the next `Save` tries again.
        if (unreadable_) throw std::system_error(EIO, std::generic_category(), "the stored file could not be read");
        std::filesystem::create_directories(file_.parent_path());
        ReplaceFile(file_, values_.ToString(JsonStyle::Indented));
    } catch (const std::system_error& failure) {
        Log::Warning("The preferences were not saved: {}", failure.what());
        failed_ = true;
        return false;
    }
    changed_ = false;
    failed_ = false;
    return true;
}

void Preferences::Hold() {
    // A second `Hold` keeps the first copy. The mark is kept too, so changes still unsaved before
    // the hold can be written after `Release`.
    if (!held_) held_ = Held{values_, changed_};
}

void Preferences::Release() {
    if (!held_) return;
    values_ = std::move(held_->values);
    changed_ = held_->changed;
    held_.reset();
}

}  // namespace lumora::engine
