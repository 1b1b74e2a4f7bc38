#pragma once

#include <string_view>

namespace net {

// Why a request got no usable HTTP answer; kept apart from the HTTP status, which only a
// completed exchange has.
enum class TransportError {
    None,
    Refused, // no connection could be made: refused, unreachable or unresolved host
    Timeout, // the connect or total time-out ran out
    Inactivity, // no bytes moved for the inactivity time-out
    TlsFailure, // handshake failed or the server's certificate was not trusted
    Cancelled, // cancelled by the caller or by the client shutting down
    InvalidUrl, // malformed address or a scheme other than http and https
    InsecureUrl, // plain http to a host that is not loopback, refused before connecting
    WriteFailed, // the body file could not be written
    Other,
};

std::string_view ToString(TransportError error);

} // namespace net
