#pragma once

#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace net {

// The trust every https connection of a client checks its server against: the system's
// authorities, or those of one PEM file. Verification is always on; a session only completes
// its handshake with a server whose certificate chains to a trusted authority and names the host.
class TlsContext {
public:
    explicit TlsContext(const std::string& caFile);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    // Empty when sessions can be made; else why not, for the responses of the requests it fails.
    const std::string& Error() const { return error_; }

    // A client session for `host` (a name, or an address without brackets), null on failure.
    ssl_st* NewSession(const std::string& host) const;

private:
    ssl_ctx_st* context_ = nullptr;
    std::string error_;
};

// Why the last handshake on `session` failed, as OpenSSL tells it; empty when it did not.
std::string HandshakeFailure(ssl_st* session, unsigned long queuedError);

} // namespace net
