#pragma once

#include "base/Task.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::CrossPromo::Vexo {

// What the connector's requests share: the address at the server, the zero identifier, the
// masked body for logs, and the identifier fetch.
struct VexoEndpoint {
    static constexpr std::string_view ZeroIdentifier = "00000000-0000-0000-0000-000000000000";

    // Scheme, host and port of `serviceUrl` with `path` ("api/queue") in place of its path.
    // None, with an error logged, for an address that is not https (plain http only to
    // loopback), since the requests carry the advertising identifier.
    static std::optional<std::string> Address(const std::string& serviceUrl, std::string_view path);

    // The JSON body with the identifier member's value masked, for logs and traces.
    static std::string Masked(std::string body, const std::string& identifier);

    // The advertising identifier, or the zero identifier when it cannot be had; the texts of
    // failures go to the log.
    static base::Task<std::string> FetchAdvertisingId(bool warnWithoutService);
};

} // namespace Tavelund::CrossPromo::Vexo
