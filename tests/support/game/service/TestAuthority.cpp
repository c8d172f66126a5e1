/*
 * Builds a small TLS chain with OpenSSL: a self-signed authority and a server certificate signed
 * by it, each with its own P-256 key. MakeCertificate fills in the fields, then Sign adds the
 * issuer and the signature. The authority's private key is never written, so nothing more can be
 * signed with it once the constructor returns.
 */
#include "support/game/service/TestAuthority.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace lumora::test {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long Hour = 3600;

Key MakeKey() {
    return {EVP_EC_gen("P-256"), EVP_PKEY_free};
}

/// Unsigned, valid for the hours around now, with one extension.
Certificate MakeCertificate(const std::string& name, const Key& key, int extensionKind, const std::string& value) {
    Certificate certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    // The extension's kind doubles as the serial number, which gives the two certificates of this
    // one issuer different serials.
    ASN1_INTEGER_set(X509_get_serialNumber(fields), extensionKind);
    // Starting an hour back tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(fields), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(fields), Hour);
    X509_set_pubkey(fields, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(fields), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);

    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, extensionKind, value.c_str()), X509_EXTENSION_free);
    // OpenSSL adds a copy, so the extension above is still ours to free.
    X509_add_ext(fields, extension.get(), -1);
    return certificate;
}

void Sign(const Certificate& certificate, const Certificate& issuer, const Key& issuerKey) {
    // The issuer has to be set before signing, because the signature covers it.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer.get()));
    if (!X509_sign(certificate.get(), issuerKey.get(), EVP_sha256())) throw std::runtime_error("Signing failed");
}

auto Create(const std::filesystem::path& path) {
    return std::unique_ptr<BIO, decltype(&BIO_free)>(BIO_new_file(path.c_str(), "w"), BIO_free);
}

}  // namespace

TestAuthority::TestAuthority(const std::string& serverName) {
    const Key authorityKey = MakeKey();
    const Key serverKey = MakeKey();
    const Certificate authority = MakeCertificate("Test authority", authorityKey, NID_basic_constraints, "CA:TRUE");
    const Certificate server = MakeCertificate("Stand-in service", serverKey, NID_subject_alt_name, serverName);
    Sign(authority, authority, authorityKey);
    Sign(server, authority, authorityKey);

    PEM_write_bio_X509(Create(AuthorityFile()).get(), authority.get());
    PEM_write_bio_X509(Create(CertificateFile()).get(), server.get());
    // Without a cipher or passphrase the key is stored unencrypted, so a server can load it
    // unattended.
    PEM_write_bio_PrivateKey(Create(KeyFile()).get(), serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace lumora::test
