/*
 * Decides from the text of an address whether a request may go there, and whether two addresses
 * share an origin. Both checks split the address with curl's parser and then compare its parts; no
 * host name is resolved. Without a loaded curl library no address parses, so CheckUrl returns an
 * error and IsSameOrigin returns false.
 */
#include "platform/net/UrlPolicy.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpHeaders.h"

#include <arpa/inet.h>

#include <memory>

namespace net {

namespace {

// curl's own parser, so that the address checked is the address curl connects to.
class ParsedUrl {
public:
    // Flags of 0 make curl reject an address without a scheme or with one it does not support. A
    // null handle leaves valid_ false.
    explicit ParsedUrl(const std::string& url)
        : curl_(CurlLibrary::Shared()), handle_(curl_.Loaded() ? curl_.url() : nullptr, curl_.urlCleanup)
    {
        valid_ = handle_ && curl_.urlSet(handle_.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    }

    bool Valid() const { return valid_; }

    // A part that is missing or cannot be read comes back as an empty string.
    std::string Part(CURLUPart part, unsigned flags = 0) const
    {
        char* raw = nullptr;
        if (!valid_ || curl_.urlGet(handle_.get(), part, &raw, flags) != CURLUE_OK) return {};
        // Curl allocated the text, so curl's own free has to release it.
        std::unique_ptr<char, decltype(CurlLibrary::free)> text(raw, curl_.free);
        return text.get();
    }

private:
    // Must stay declared before handle_, whose initialiser reads it.
    const CurlLibrary& curl_;
    std::unique_ptr<CURLU, decltype(CurlLibrary::urlCleanup)> handle_;
    bool valid_ = false;
};

} // namespace

bool IsLoopbackHost(std::string_view host)
{
    if (EqualsIgnoreCase(host, "localhost")) return true;
    // Curl gives IPv6 hosts in brackets, which inet_pton does not accept: "[::1]" is tested as
    // "::1".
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
    // Tested first so that a library that failed to load is not reported as a malformed URL.
    if (const CurlLibrary& curl = CurlLibrary::Shared(); !curl.Loaded()) return { TransportError::Other, curl.Error() };
    ParsedUrl parsed(url);
    if (!parsed.Valid()) return { TransportError::InvalidUrl, "Malformed URL: " + url };
    const std::string scheme = parsed.Part(CURLUPART_SCHEME);
    const std::string host = parsed.Part(CURLUPART_HOST);
    if (host.empty()) return { TransportError::InvalidUrl, "URL without a host: " + url };
    if (EqualsIgnoreCase(scheme, "https")) return {};
    if (!EqualsIgnoreCase(scheme, "http"))
        return { TransportError::InvalidUrl, "Unsupported URL scheme '" + scheme + "': " + url };
    if (allowPlainHttp || IsLoopbackHost(host)) return {};
    return { TransportError::InsecureUrl, "Plain http is refused for a host that is not loopback: " + url };
}

bool IsSameOrigin(const std::string& a, const std::string& b)
{
    ParsedUrl first(a);
    ParsedUrl second(b);
    auto origin = [](const ParsedUrl& url) {
        // The default port is filled in, so https without a port equals https with 443 on the same
        // host.
        return url.Part(CURLUPART_SCHEME) + "://" + url.Part(CURLUPART_HOST) + ":" +
            url.Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    };
    return first.Valid() && second.Valid() && EqualsIgnoreCase(origin(first), origin(second));
}

} // namespace net
