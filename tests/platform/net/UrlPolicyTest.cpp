/*
 * Checks which URLs may be fetched and which pairs of URLs share an origin, by calling free
 * functions on literal strings. Refusals come in two kinds: InvalidUrl for text or schemes that
 * are not accepted at all, and InsecureUrl for plain http to a host outside loopback.
 */
#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

using net::TransportError;

TEST(UrlPolicyTest, LoopbackHostsAreRecognisedExactly)
{
    for (const char* host : { "127.0.0.1", "127.255.10.2", "localhost", "LocalHost", "[::1]" })
        EXPECT_TRUE(net::IsLoopbackHost(host)) << host;
    for (const char* host : { "128.0.0.1", "10.127.0.1", "127.0.0.1.example.com", "localhost.example.com", "[::2]",
             "[::ffff:8.8.8.8]", "example.com", "" })
        EXPECT_FALSE(net::IsLoopbackHost(host)) << host;
}

TEST(UrlPolicyTest, PlainHttpOnlyToLoopbackUnlessAllowed)
{
    struct Case {
        const char* url;
        bool allowPlainHttp;
        TransportError expected;
    };
    const Case cases[] = {
        { "https://example.com/a", false, TransportError::None },
        { "http://127.0.0.1:8080/a", false, TransportError::None },
        { "http://localhost/a", false, TransportError::None },
        { "http://[::1]:81/a", false, TransportError::None },
        { "http://192.0.2.1/a", false, TransportError::InsecureUrl },
        { "HTTP://example.com/a", false, TransportError::InsecureUrl },
        { "http://127.0.0.1.example.com/a", false, TransportError::InsecureUrl },
        { "http://user@example.com/a", false, TransportError::InsecureUrl },
        { "http://192.0.2.1/a", true, TransportError::None },
        { "ftp://127.0.0.1/a", true, TransportError::InvalidUrl },
        { "file:///etc/passwd", true, TransportError::InvalidUrl },
        { "not a url", false, TransportError::InvalidUrl },
        { "", false, TransportError::InvalidUrl },
    };
    for (const Case& c : cases)
        EXPECT_EQ(net::CheckUrl(c.url, c.allowPlainHttp).error, c.expected) << c.url;
}

TEST(UrlPolicyTest, OriginIsSchemeHostAndPort)
{
    // Host case, path and query do not count, and 443 is the default port of https.
    EXPECT_TRUE(net::IsSameOrigin("https://a.example/x", "https://A.example:443/y?z"));
    EXPECT_FALSE(net::IsSameOrigin("https://a.example/x", "http://a.example/x"));
    EXPECT_FALSE(net::IsSameOrigin("https://a.example/x", "https://b.example/x"));
    EXPECT_FALSE(net::IsSameOrigin("https://a.example/x", "https://a.example:8443/x"));
}

} // namespace
