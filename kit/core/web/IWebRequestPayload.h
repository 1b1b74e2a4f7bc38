/*
 * Lets a web request take its content from any implementation, as text or optional bytes, together
 * with how it is to be sent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Web {

class IWebRequestPayload {
public:
    // Virtual so that deleting through this interface runs the implementation's destructor.
    virtual ~IWebRequestPayload() = default;
    virtual std::string Payload() const = 0;
    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    virtual bool AttachToUri() const = 0;
    virtual std::optional<std::vector<uint8_t>> BinaryData() const = 0;
};

} // namespace Tavelund::Web
