/*
 * Holds serialized JSON text together with the fixed content type, method and address setting for
 * sending it in a web request.
 */
#pragma once

#include "kit/core/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Serialization::Json {

// A web-request body holding JSON text.
class JsonPayload {
public:
    static constexpr std::string_view ContentType = "application/json";
    static constexpr std::string_view DefaultMethod = "POST";
    static constexpr bool AttachToUri = false;

    explicit JsonPayload(std::string payload) : payload(std::move(payload)) { }

    // The text is built here and now, so later changes to `value` do not reach the payload.
    template<class T> static JsonPayload CreatePostFromObject(const T& value)
    {
        return JsonPayload(Json::SerializeToString(value));
    }

    // The reference is good only while this object lives.
    const std::string& Payload() const { return payload; }
    // The UTF-8 bytes of the text.
    std::vector<uint8_t> BinaryData() const { return { payload.begin(), payload.end() }; }

private:
    std::string payload;
};

} // namespace Tavelund::Serialization::Json
