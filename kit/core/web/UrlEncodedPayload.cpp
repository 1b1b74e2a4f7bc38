/*
 * Turns a dictionary into a URL query string with percent-encoded values. A missing or empty
 * dictionary gives an empty string without a question mark.
 */
#include "kit/core/web/UrlEncodedPayload.h"

#include <cctype>

namespace Tavelund::Web {

UrlEncodedPayload UrlEncodedPayload::CreateFromDictionary(const std::optional<Dictionary>& values)
{
    std::string query;
    if (values) {
        for (const auto& [key, value] : *values) {
            // The empty string marks the first pair: a = "1 2" followed by b = "x" gives
            // "?a=1%202&b=x". Keys are added as they are and must already suit a URL.
            query += query.empty() ? "?" : "&";
            query += key;
            query += "=";
            query += EscapeDataString(value);
        }
    }
    return UrlEncodedPayload(std::move(query));
}

std::string UrlEncodedPayload::EscapeDataString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The unreserved set by byte value: a locale's idea of a letter must not leak into URLs.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (unreserved || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // The high and low four bits pick the digits: 0xC3 gives "%C3", so "é" in UTF-8
            // becomes "%C3%A9". A signed char could index below the table.
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace Tavelund::Web
