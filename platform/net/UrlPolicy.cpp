#include "platform/net/UrlPolicy.h"

#include "platform/net/HttpHeaders.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

class ParsedUrl {
public:
    explicit ParsedUrl(const std::string& url) : handle_(curl_url())
    {
        valid_ = handle_ && curl_url_set(handle_.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    }

    bool Valid() const { return valid_; }

    std::string Part(CURLUPart part, unsigned flags = 0) const
    {
        char* raw = nullptr;
        if (!valid_ || curl_url_get(handle_.get(), part, &raw, flags) != CURLUE_OK) return {};
        std::unique_ptr<char, CurlTextDeleter> text(raw);
        return text.get();
    }

private:
    std::unique_ptr<CURLU, UrlDeleter> handle_;
    bool valid_ = false;
};

} // namespace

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
        return url.Part(CURLUPART_SCHEME) + "://" + url.Part(CURLUPART_HOST) + ":" +
            url.Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    };
    return first.Valid() && second.Valid() && EqualsIgnoreCase(origin(first), origin(second));
}

} // namespace net
