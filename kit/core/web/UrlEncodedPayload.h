#pragma once

#include "kit/core/web/IWebRequestPayload.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavelund::Web {

// A query attached to the address of a GET request.
class UrlEncodedPayload : public IWebRequestPayload {
public:
    // Pairs in the order they are written.
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    explicit UrlEncodedPayload(std::string query = {}) : query(std::move(query)) { }

    static UrlEncodedPayload CreateFromDictionary(const std::optional<Dictionary>& values);
    // RFC 3986 data-string escaping: every byte outside the unreserved set as %XX.
    static std::string EscapeDataString(std::string_view text);

    std::string Payload() const override { return query; }
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachToUri() const override { return true; }
    std::optional<std::vector<uint8_t>> BinaryData() const override { return std::nullopt; }

private:
    std::string query;
};

} // namespace Tavelund::Web
