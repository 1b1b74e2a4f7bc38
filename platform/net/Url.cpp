/*
 * Splits address text into parts with libevent's URI parser and builds from them the strings a
 * connection and its request line need. Parse and Resolve both read text through ParseUri, so the
 * same characters are refused in an address and in a reference. Parse stores the parts once, and
 * the const methods derive their answers from those alone. Resolve fills what a reference leaves
 * out from the stored parts and returns text, which has to go through Parse again before use.
 */
#include "platform/net/Url.h"

#include <event2/http.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace net {

namespace {

using ParsedUri = std::unique_ptr<evhttp_uri, decltype(&evhttp_uri_free)>;

// Lenient like the address bars people copy from: characters such as "|" or "{" in a query are
// sent as they stand. White space never is.
ParsedUri ParseUri(const std::string& text)
{
    // Compared as unsigned char, since bytes of 0x80 and up could be negative as plain char and
    // count as control characters. An embedded NUL is refused too, so c_str() below covers the
    // whole text.
    const bool printable =
        std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return { printable ? evhttp_uri_parse_with_flags(text.c_str(), EVHTTP_URI_NONCONFORMANT) : nullptr,
        &evhttp_uri_free };
}

std::string TextOf(const char* part)
{
    return part ? part : "";
}

// Keeps an absent query apart from an empty one: "/a?" must go out with its question mark, "/a"
// without.
std::optional<std::string> OptionalText(const char* part)
{
    if (!part) return std::nullopt;
    return std::string(part);
}

// A negative port means none was written and adds nothing.
std::string Authority(const std::string& userinfo, const std::string& host, int port)
{
    std::string authority = userinfo.empty() ? host : userinfo + "@" + host;
    if (port >= 0) authority += ":" + std::to_string(port);
    return authority;
}

// The slash goes with the segment: "/a/b" becomes "/a". Text without a slash is emptied.
void DropLastSegment(std::string& output)
{
    const size_t slash = output.rfind('/');
    output.erase(slash == std::string::npos ? 0 : slash);
}

// "." and ".." segments resolved as a reference's path is merged with its base.
std::string RemoveDotSegments(std::string input)
{
    std::string output;
    // Each pass shortens the input, so the loop ends. "/a/b/../c" moves "/a" and "/b" to the
    // output, then "/../c" becomes "/c" and drops "/b", giving "/a/c".
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.erase(0, 3);
        } else if (input.starts_with("./") || input.starts_with("/./")) {
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.erase(0, 3);
            DropLastSegment(output);
        } else if (input == "/..") {
            input = "/";
            DropLastSegment(output);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            // Searching from 1 skips a leading slash, so the slash moves along with its segment.
            const size_t end = input.find('/', 1);
            output += input.substr(0, end);
            input.erase(0, end);
        }
    }
    return output;
}

// Expects a lower-case scheme; 0 stands for one without a known port.
int DefaultPort(const std::string& scheme)
{
    if (scheme == "https") return 443;
    if (scheme == "http") return 80;
    return 0;
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text)
{
    const ParsedUri parsed = ParseUri(text);
    if (!parsed || !evhttp_uri_get_scheme(parsed.get())) return std::nullopt;
    Url url;
    url.text_ = text;
    url.scheme_ = evhttp_uri_get_scheme(parsed.get());
    // Later comparisons with "http" and "https" are case-sensitive.
    std::transform(url.scheme_.begin(), url.scheme_.end(), url.scheme_.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    url.userinfo_ = TextOf(evhttp_uri_get_userinfo(parsed.get()));
    url.host_ = TextOf(evhttp_uri_get_host(parsed.get()));
    url.port_ = evhttp_uri_get_port(parsed.get());
    url.path_ = TextOf(evhttp_uri_get_path(parsed.get()));
    url.query_ = OptionalText(evhttp_uri_get_query(parsed.get()));
    return url;
}

std::string Url::ConnectHost() const
{
    if (host_.size() > 2 && host_.front() == '[' && host_.back() == ']') return host_.substr(1, host_.size() - 2);
    return host_;
}

int Url::Port() const
{
    return port_ >= 0 ? port_ : DefaultPort(scheme_);
}

// Passes no userinfo, so credentials stay out of the field. With http, port 80 is dropped and 8080
// is kept.
std::string Url::HostField() const
{
    return Authority({}, host_, port_ >= 0 && port_ != DefaultPort(scheme_) ? port_ : -1);
}

std::string Url::Target() const
{
    std::string target = path_.empty() ? "/" : path_;
    if (query_) target += "?" + *query_;
    return target;
}

std::string Url::Origin() const
{
    return scheme_ + "://" + host_ + ":" + std::to_string(Port());
}

std::string Url::Resolve(const std::string& reference) const
{
    const ParsedUri parsed = ParseUri(reference);
    // What cannot be read is handed on as it stands; the check before connecting refuses it.
    if (!parsed || evhttp_uri_get_scheme(parsed.get())) return reference;
    const std::string path = TextOf(evhttp_uri_get_path(parsed.get()));
    std::optional<std::string> query = OptionalText(evhttp_uri_get_query(parsed.get()));
    std::string authority;
    std::string resolved;
    // A reference such as "//other/x" brings its own authority and takes only the scheme from this
    // address.
    if (const char* host = evhttp_uri_get_host(parsed.get())) {
        authority = Authority(TextOf(evhttp_uri_get_userinfo(parsed.get())), host, evhttp_uri_get_port(parsed.get()));
        resolved = RemoveDotSegments(path);
    } else {
        authority = Authority(userinfo_, host_, port_);
        // With "/a?p=1" as base, "?p=2" gives "/a?p=2", while an empty reference keeps "?p=1".
        if (path.empty()) {
            resolved = path_;
            if (!query) query = query_;
        } else if (path.front() == '/') {
            resolved = RemoveDotSegments(path);
        } else {
            // Replaces what follows the last slash: "c" against "/a/b" gives "/a/c".
            const size_t slash = path_.rfind('/');
            const std::string directory = slash == std::string::npos ? "/" : path_.substr(0, slash + 1);
            resolved = RemoveDotSegments(directory + path);
        }
    }
    std::string absolute = scheme_ + "://" + authority + resolved;
    if (query) absolute += "?" + *query;
    return absolute;
}

} // namespace net
