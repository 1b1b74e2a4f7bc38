#pragma once

#include <optional>
#include <string>

namespace net {

// An absolute http(s)-style address taken apart once, so that the address checked before a
// connection is the one connected to.
class Url {
public:
    // Null for text that is not an absolute address with a scheme, or that holds white space or
    // control characters (they cannot go into a request line).
    static std::optional<Url> Parse(const std::string& text);

    const std::string& Text() const { return text_; }
    // Lower case.
    const std::string& Scheme() const { return scheme_; }
    // As written, an IPv6 literal in its brackets.
    const std::string& Host() const { return host_; }
    // The host to resolve or connect to: an IPv6 literal without its brackets.
    std::string ConnectHost() const;
    // The explicit port, else the scheme's.
    int Port() const;
    // The "Host" field of a request: the host, and the port when it is not the scheme's.
    std::string HostField() const;
    // Path and query as a request line names them; "/" for an empty path.
    std::string Target() const;
    // Scheme, host and port, so that two addresses compare as origins.
    std::string Origin() const;

    // The absolute address a reference (a redirect's Location, say) names from this one.
    std::string Resolve(const std::string& reference) const;

private:
    std::string text_;
    std::string scheme_;
    std::string userinfo_;
    std::string host_;
    int port_ = -1;
    std::string path_;
    std::optional<std::string> query_;
};

} // namespace net
