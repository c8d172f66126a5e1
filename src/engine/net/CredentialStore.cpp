/*
 * Keeps secrets either in the desktop's keyring, through libsecret, or in a map in memory. The
 * keyring calls find an entry by the same two attributes, application and key, and hand their
 * error to a `Failure` that logs it on leaving the method. They are synchronous, so the caller
 * waits, possibly while the user unlocks the keyring.
 */
#include "engine/net/CredentialStore.h"

#include <memory>

#include <libsecret/secret.h>

#include "core/Log.h"

namespace lumora::engine {
namespace {

constexpr SecretSchema Schema{
    "game.Credential",
    SECRET_SCHEMA_NONE,
    {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Receives the error of one call, and logs it.
struct Failure {
    // Has to be null when the call starts, as GLib expects of an error it may fill in.
    GError* error = nullptr;

    ~Failure() {
        if (error) Log::Warning("Keyring unavailable: {}", error->message);
        g_clear_error(&error);
    }
};

}  // namespace

bool Keyring::Store(const std::string& key, const std::string& secret) {
    Failure failure;
    const std::string label = application_ + ": " + key;
    return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                      &failure.error, "application", application_.c_str(), "key", key.c_str(), nullptr);
}

std::optional<std::string> Keyring::Find(const std::string& key) {
    Failure failure;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&Schema, nullptr, &failure.error, "application", application_.c_str(), "key",
                                    key.c_str(), nullptr),
        secret_password_free);
    // A key without an entry gives null and no error, so nothing is logged; a failing keyring
    // gives null and a warning.
    if (!secret) return std::nullopt;
    // The string is copied before `secret` frees libsecret's own copy.
    return secret.get();
}

void Keyring::Remove(const std::string& key) {
    Failure failure;
    secret_password_clear_sync(&Schema, nullptr, &failure.error, "application", application_.c_str(), "key",
                               key.c_str(), nullptr);
}

bool MemoryCredentialStore::Store(const std::string& key, const std::string& secret) {
    secrets_[key] = secret;
    return true;
}

std::optional<std::string> MemoryCredentialStore::Find(const std::string& key) {
    const auto entry = secrets_.find(key);
    if (entry == secrets_.end()) return std::nullopt;
    return entry->second;
}

}  // namespace lumora::engine
