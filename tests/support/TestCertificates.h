#pragma once

#include <filesystem>
#include <string>

namespace support {

struct CertificateFiles {
    std::string certFile;
    std::string keyFile;
};

// Made in-process and written as PEM files into the given folder: a test certificate
// authority; a server certificate it signs for 127.0.0.1, ::1 and localhost; one it signs for
// another host only; and a self-signed one for the loopback names.
class TestCertificates {
public:
    explicit TestCertificates(const std::filesystem::path& folder);

    const std::string& CaFile() const { return caFile_; }
    const CertificateFiles& Server() const { return server_; }
    const CertificateFiles& WrongHost() const { return wrongHost_; }
    const CertificateFiles& SelfSigned() const { return selfSigned_; }

private:
    std::string caFile_;
    CertificateFiles server_;
    CertificateFiles wrongHost_;
    CertificateFiles selfSigned_;
};

} // namespace support
