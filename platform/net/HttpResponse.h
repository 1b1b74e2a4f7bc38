#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/TransportError.h"

#include <string>

namespace net {

struct HttpResponse {
    TransportError error = TransportError::None;
    std::string errorMessage;

    // 0 when no answer arrived; the last answer's status when a later step failed.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string finalUrl;
    // Absolute target of a redirect answer that was not followed.
    std::string redirectLocation;

    bool IsSuccess() const { return error == TransportError::None && status >= 200 && status < 300; }
};

} // namespace net
