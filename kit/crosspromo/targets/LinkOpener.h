#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::CrossPromo {

// Opens links that come from the ad server, through the engine on the main thread. Only
// http, https and the store app's own scheme are opened: anything else could start any app
// or read local files.
class LinkOpener {
public:
    static constexpr std::string_view StoreWebHost = "play.google.com";
    static constexpr std::string_view StoreScheme = "market";

    struct Parts {
        std::string scheme;
        std::string host;
        // From "?" on, or empty.
        std::string query;
    };

    // None for text that is no absolute address.
    static std::optional<Parts> Parse(const std::string& url);
    // The store's web host itself or one of its subdomains.
    static bool IsStoreHost(std::string_view host);
    static bool IsAllowed(const std::string& url);
    // False, with a warning, when the link is refused.
    static bool Open(const std::string& url);
};

} // namespace Tavelund::CrossPromo
