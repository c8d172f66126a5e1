#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace lumora::test {

/// A certificate authority made on the spot, and a server certificate that it has signed, as PEM files.
class TestAuthority {
public:
    /// The name that the server certificate is for: "IP:127.0.0.1" or "DNS:example.test".
    explicit TestAuthority(const std::string& serverName = "IP:127.0.0.1");

    /// What a client has to trust.
    std::filesystem::path AuthorityFile() const { return folder_.Path() / "authority.pem"; }
    std::filesystem::path CertificateFile() const { return folder_.Path() / "server.pem"; }
    std::filesystem::path KeyFile() const { return folder_.Path() / "server.key"; }

private:
    TempFolder folder_;
};

}  // namespace lumora::test
