/*
 * Decides from the address text alone, without resolving names, whether a request may go out and
 * whether two addresses share an origin. CheckUrl and IsSameOrigin rely on Url::Parse for the
 * parts, and CheckUrl asks IsLoopbackHost only for plain http.
 */
#include "platform/net/UrlPolicy.h"

#include "platform/net/HttpHeaders.h"
#include "platform/net/Url.h"

#include <arpa/inet.h>

namespace net {

bool IsAddressLiteral(const std::string& host)
{
    // Large enough for either family; only the success of the conversion matters.
    in6_addr address {};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

bool IsLoopbackHost(std::string_view host)
{
    if (EqualsIgnoreCase(host, "localhost")) return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address {};
        std::string inner(host.substr(1, host.size() - 2));
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address {};
    std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

UrlVerdict CheckUrl(const std::string& url, bool allowPlainHttp)
{
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed) return { TransportError::InvalidUrl, "Malformed URL: " + url };
    const std::string& scheme = parsed->Scheme();
    const std::string& host = parsed->Host();
    if (host.empty()) return { TransportError::InvalidUrl, "URL without a host: " + url };
    if (scheme == "https") return {};
    if (scheme != "http") return { TransportError::InvalidUrl, "Unsupported URL scheme '" + scheme + "': " + url };
    if (allowPlainHttp || IsLoopbackHost(host)) return {};
    return { TransportError::InsecureUrl, "Plain http is refused for a host that is not loopback: " + url };
}

// Text that does not parse matches nothing, not even itself. Case is ignored because Url keeps the
// host as written.
bool IsSameOrigin(const std::string& a, const std::string& b)
{
    const std::optional<Url> first = Url::Parse(a);
    const std::optional<Url> second = Url::Parse(b);
    return first && second && EqualsIgnoreCase(first->Origin(), second->Origin());
}

} // namespace net
