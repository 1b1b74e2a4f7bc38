#pragma once

#include <stdexcept>
#include <string>

namespace Tavelund::Serialization::Json {

// Raised by the reader for text that is not JSON.
class InvalidJsonFormatException : public std::runtime_error {
public:
    InvalidJsonFormatException() : std::runtime_error("Invalid JSON format") { }
    explicit InvalidJsonFormatException(const std::string& message) : std::runtime_error(message) { }
};

} // namespace Tavelund::Serialization::Json
