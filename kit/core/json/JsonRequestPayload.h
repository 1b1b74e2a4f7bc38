/*
 * Adapts a JSON body to the web-request payload interface by owning a JsonPayload and answering
 * from it or its constants.
 */
#pragma once

#include "kit/core/json/JsonPayload.h"
#include "kit/core/web/IWebRequestPayload.h"

namespace Tavelund::Web {

// The serializer's JSON body as a web-request payload: POSTed, not attached to the address.
class JsonRequestPayload : public IWebRequestPayload {
public:
    explicit JsonRequestPayload(Serialization::Json::JsonPayload json) : json(std::move(json)) { }

    // Returns a copy, unlike the reference the wrapped object hands out.
    std::string Payload() const override { return json.Payload(); }
    std::string ContentType() const override { return std::string(Serialization::Json::JsonPayload::ContentType); }
    std::string DefaultMethod() const override { return std::string(Serialization::Json::JsonPayload::DefaultMethod); }
    bool AttachToUri() const override { return Serialization::Json::JsonPayload::AttachToUri; }
    // Holds a value even for empty text: an empty vector, not an empty optional.
    std::optional<std::vector<uint8_t>> BinaryData() const override { return json.BinaryData(); }

private:
    Serialization::Json::JsonPayload json;
};

} // namespace Tavelund::Web
