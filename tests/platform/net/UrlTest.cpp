/*
 * Checks how an address splits into parts, which texts fail to parse, and what absolute address a
 * reference gives when resolved against a parsed base.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace {

using net::Url;

TEST(UrlTest, PartsOfAnAddress)
{
    // The brackets stay in Host and HostField, where they separate the IPv6 colons from the port;
    // ConnectHost drops them because address lookups take the bare form.
    const Url url = *Url::Parse("HTTPS://user@[::1]:8443/a/b?x=1&y={2}#top");
    EXPECT_EQ(url.Scheme(), "https");
    EXPECT_EQ(url.Host(), "[::1]");
    EXPECT_EQ(url.ConnectHost(), "::1");
    EXPECT_EQ(url.Port(), 8443);
    EXPECT_EQ(url.HostField(), "[::1]:8443");
    EXPECT_EQ(url.Target(), "/a/b?x=1&y={2}");

    // With no path the target is still "/", since an HTTP request line cannot have an empty one.
    const Url plain = *Url::Parse("http://example.com");
    EXPECT_EQ(plain.Port(), 80);
    EXPECT_EQ(plain.HostField(), "example.com");
    EXPECT_EQ(plain.Target(), "/");
    EXPECT_EQ(Url::Parse("http://example.com:80/")->HostField(), "example.com");

    for (const char* text : { "", "no scheme", "/just/a/path", "http://a b/", "http://a/\r\nX: y" })
        EXPECT_FALSE(Url::Parse(text)) << text;
}

// The reference resolution examples of the URI standard, against its base address; fragments
// never reach a server, so they are dropped.
TEST(UrlTest, ReferencesResolveAgainstTheirBase)
{
    const Url base = *Url::Parse("http://a/b/c/d;p?q");
    // Worked case: "../../../g" starts in /b/c/, two steps up reach the root, the third has
    // nothing left to remove, so the result is /g. "?y" keeps the last segment d;p, while "g"
    // replaces it.
    const std::pair<const char*, const char*> cases[] = {
        { "g:h", "g:h" },
        { "g", "http://a/b/c/g" },
        { "./g", "http://a/b/c/g" },
        { "g/", "http://a/b/c/g/" },
        { "/g", "http://a/g" },
        { "//g", "http://g" },
        { "//g:81/x", "http://g:81/x" },
        { "?y", "http://a/b/c/d;p?y" },
        { "g?y", "http://a/b/c/g?y" },
        { "#s", "http://a/b/c/d;p?q" },
        { "g?y#s", "http://a/b/c/g?y" },
        { ";x", "http://a/b/c/;x" },
        { "", "http://a/b/c/d;p?q" },
        { ".", "http://a/b/c/" },
        { "..", "http://a/b/" },
        { "../g", "http://a/b/g" },
        { "../..", "http://a/" },
        { "../../g", "http://a/g" },
        { "../../../g", "http://a/g" },
        { "/./g", "http://a/g" },
        { "/../g", "http://a/g" },
        { "g.", "http://a/b/c/g." },
        { "..g", "http://a/b/c/..g" },
        { "./../g", "http://a/b/g" },
        { "./g/.", "http://a/b/c/g/" },
        { "g/./h", "http://a/b/c/g/h" },
        { "g/../h", "http://a/b/c/h" },
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(base.Resolve(reference), expected) << reference;
    // The base has no path, so the slash before "next" has to come from resolving.
    EXPECT_EQ(Url::Parse("http://127.0.0.1:8080")->Resolve("next"), "http://127.0.0.1:8080/next");
}

} // namespace
