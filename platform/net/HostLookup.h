#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace net {

// A host name looked up by the system's resolver on a thread of its own, so that whoever waits
// for it can give up (cancelled, out of time) without waiting for the resolver; an address is
// answered at once.
class HostLookup {
public:
    struct Answer {
        // The first address as text to connect to; empty when the name did not resolve.
        std::string address;
        // Why not, when it did not.
        std::string error;
    };

    explicit HostLookup(const std::string& host);

    // The answer once there is one, waiting `limit` at most for it.
    std::optional<Answer> Wait(std::chrono::milliseconds limit);

private:
    struct Shared;

    // Shared with the lookup's thread, which may outlive this when given up on.
    std::shared_ptr<Shared> shared_;
};

} // namespace net
