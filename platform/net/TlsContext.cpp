#include "platform/net/TlsContext.h"

#include "platform/net/UrlPolicy.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace net {

namespace {

std::string OpenSslError(unsigned long code)
{
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace

TlsContext::TlsContext(const std::string& caFile)
{
    // Workers of a client that outlives main may still be in a handshake while the process
    // exits: OpenSSL must not tear itself down under them.
    OPENSSL_init_ssl(OPENSSL_INIT_NO_ATEXIT, nullptr);
    context_ = SSL_CTX_new(TLS_client_method());
    if (!context_) {
        error_ = "Cannot set up TLS: " + OpenSslError(ERR_get_error());
        return;
    }
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
    // The system's authorities are looked up by their hashed names as a handshake needs them,
    // instead of decoding the whole bundle (some 140 certificates) for every client.
    const bool trusted = caFile.empty() ? SSL_CTX_set_default_verify_dir(context_) == 1
                                        : SSL_CTX_load_verify_locations(context_, caFile.c_str(), nullptr) == 1;
    if (!trusted)
        error_ = "Cannot load the trusted certificate authorities" + (caFile.empty() ? "" : " from " + caFile) + ": " +
            OpenSslError(ERR_get_error());
    ERR_clear_error();
}

TlsContext::~TlsContext()
{
    SSL_CTX_free(context_);
}

ssl_st* TlsContext::NewSession(const std::string& host) const
{
    if (!error_.empty()) return nullptr;
    SSL* session = SSL_new(context_);
    if (!session) return nullptr;
    X509_VERIFY_PARAM* expected = SSL_get0_param(session);
    const bool named = IsAddressLiteral(host) ? X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str()) == 1
                                              : SSL_set_tlsext_host_name(session, host.c_str()) == 1 &&
            X509_VERIFY_PARAM_set1_host(expected, host.c_str(), host.size()) == 1;
    if (!named) {
        SSL_free(session);
        return nullptr;
    }
    X509_VERIFY_PARAM_set_hostflags(expected, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return session;
}

std::string HandshakeFailure(ssl_st* session, unsigned long queuedError)
{
    if (session) {
        if (const long verdict = SSL_get_verify_result(session); verdict != X509_V_OK)
            return std::string("Server certificate not trusted: ") + X509_verify_cert_error_string(verdict);
    }
    if (queuedError != 0) return "TLS handshake failed: " + OpenSslError(queuedError);
    return {};
}

} // namespace net
