/*
 * Holds a request's outcome, which starts as a failure with code 0 and no text.
 */
#pragma once

#include <optional>
#include <string>

namespace Tavelund::Web {

struct WebResponse {
    std::optional<std::string> Text;
    std::string message;
    int code = 0;
    bool success = false;
};

} // namespace Tavelund::Web
