/*
 * Generates throwaway certificates with OpenSSL and writes them as PEM files for TLS tests. A
 * fresh authority is made first, then three server certificates: one that should verify against
 * it, one issued for another host name, and one signed by its own key. A single builder makes them
 * all, and its arguments decide between authority and server and between issued and self-signed.
 * OpenSSL objects and files sit in owning pointers, and the checked steps throw on failure.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>

namespace support {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct FileDeleter {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

// Covers the IPv4 and IPv6 loopback addresses as well as the name, since clients check an IP
// address in a URL against the IP entries, not the DNS ones.
constexpr const char* kLoopbackNames = "IP:127.0.0.1,IP:::1,DNS:localhost";
constexpr long kValiditySeconds = 30L * 24 * 3600;

void Check(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("Test certificate set-up failed: ") + what);
}

Key NewKey()
{
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* cert, X509V3_CTX& context, int nid, const char* value)
{
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, value);
    // OpenSSL adds a copy, at the end because of the -1, so the original still has to be freed
    // here.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// Borrows both pointers; their owners must outlive the signing.
struct Issuer {
    X509* cert;
    EVP_PKEY* key;
};

// Signed by the issuer, or by its own key when there is none.
Cert MakeCertificate(EVP_PKEY* key, const char* commonName, const char* altNames, const Issuer* issuer)
{
    Cert cert(X509_new());
    Check(cert != nullptr, "certificate allocation");
    // The field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    // Setting the lowest bit keeps the serial number from being zero.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert.get()), std::random_device {}() | 1u);
    // Starting an hour in the past tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);

    // A self-signed certificate is its own issuer. Its subject name must be filled in by now,
    // because the next line copies it as the issuer name.
    X509* issuerCert = issuer ? issuer->cert : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert));
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuerCert, cert.get(), nullptr, nullptr, 0);
    // The identifier is a hash of the public key, so the key has to be set before this.
    AddExtension(cert.get(), context, NID_subject_key_identifier, "hash");
    // Alternative names mark a server certificate; null makes an authority, which may sign other
    // certificates.
    if (altNames) {
        AddExtension(cert.get(), context, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), context, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), context, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), context, NID_subject_alt_name, altNames);
    } else {
        AddExtension(cert.get(), context, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), context, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // This copies the issuer's subject key identifier, so the issuer must already carry that
    // extension.
    if (issuer) AddExtension(cert.get(), context, NID_authority_key_identifier, "keyid:always");
    // Signing comes last because the signature covers all fields and extensions above. X509_sign
    // returns the signature size, hence the test for more than zero.
    Check(X509_sign(cert.get(), issuer ? issuer->key : key, EVP_sha256()) > 0, "signing");
    return cert;
}

std::unique_ptr<std::FILE, FileDeleter> OpenForWriting(const std::filesystem::path& path)
{
    std::unique_ptr<std::FILE, FileDeleter> file(std::fopen(path.c_str(), "wb"));
    Check(file != nullptr, "opening a PEM file");
    return file;
}

std::string WriteCertificate(X509* cert, const std::filesystem::path& path)
{
    // The file closes when the function returns, so the data is flushed before a caller uses the
    // path.
    auto file = OpenForWriting(path);
    Check(PEM_write_X509(file.get(), cert) == 1, "writing a certificate");
    return path.string();
}

std::string WriteKey(EVP_PKEY* key, const std::filesystem::path& path)
{
    auto file = OpenForWriting(path);
    Check(PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "writing a key");
    return path.string();
}

CertificateFiles WriteLeaf(
    const std::filesystem::path& folder, const std::string& name, const char* altNames, const Issuer* issuer)
{
    Key key = NewKey();
    Cert cert = MakeCertificate(key.get(), name.c_str(), altNames, issuer);
    // For the name "loopback" this writes loopback.pem and loopback-key.pem.
    return { WriteCertificate(cert.get(), folder / (name + ".pem")),
        WriteKey(key.get(), folder / (name + "-key.pem")) };
}

} // namespace

TestCertificates::TestCertificates(const std::filesystem::path& folder)
{
    Key caKey = NewKey();
    Cert caCert = MakeCertificate(caKey.get(), "Larkhaven Test CA", nullptr, nullptr);
    caFile_ = WriteCertificate(caCert.get(), folder / "test-ca.pem");

    // The authority's key exists only in memory and is gone after this constructor, so nothing
    // more can be issued under it.
    const Issuer ca { caCert.get(), caKey.get() };
    server_ = WriteLeaf(folder, "loopback", kLoopbackNames, &ca);
    // The chain is valid here and only the host name fails to match.
    wrongHost_ = WriteLeaf(folder, "wrong-host", "DNS:wrong-host.invalid", &ca);
    // The names match the loopback server, so a client that trusts only the test authority rejects
    // it for its issuer alone.
    selfSigned_ = WriteLeaf(folder, "self-signed", kLoopbackNames, nullptr);
}

} // namespace support
