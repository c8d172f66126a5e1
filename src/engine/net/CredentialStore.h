#pragma once

#include <map>
#include <optional>
#include <string>

namespace lumora::engine {

/// Keeps secrets by key, out of the game's own files.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Replaces what the key held. False when the secret could not be stored.
    virtual bool Store(const std::string& key, const std::string& secret) = 0;
    virtual std::optional<std::string> Find(const std::string& key) = 0;
    virtual void Remove(const std::string& key) = 0;
};

/// The desktop's keyring. Where there is none, it stores and finds nothing.
class Keyring final : public CredentialStore {
public:
    /// `application` keeps this program's entries apart and labels them for the user.
    explicit Keyring(std::string application) : application_(std::move(application)) {}

    bool Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Find(const std::string& key) override;
    void Remove(const std::string& key) override;

private:
    std::string application_;
};

/// Forgets everything with the process: for runs that must not touch the player's keyring.
class MemoryCredentialStore final : public CredentialStore {
public:
    bool Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Find(const std::string& key) override;
    void Remove(const std::string& key) override { secrets_.erase(key); }

private:
    std::map<std::string, std::string> secrets_;
};

}  // namespace lumora::engine
