#pragma once

#include "platform/net/TransportError.h"

#include <string>
#include <string_view>

namespace net {

struct UrlVerdict {
    TransportError error = TransportError::None;
    std::string message;
};

// Whether a request may go to this address: http or https only, and plain http only to
// loopback unless allowPlainHttp. Checked before every connection, redirects included.
UrlVerdict CheckUrl(const std::string& url, bool allowPlainHttp);

// An IPv4 or IPv6 address written out (without brackets) rather than a name.
bool IsAddressLiteral(const std::string& host);

// 127.0.0.0/8, ::1 and localhost.
bool IsLoopbackHost(std::string_view host);

// Same scheme, host and port; credentials are not carried to another origin.
bool IsSameOrigin(const std::string& a, const std::string& b);

} // namespace net
