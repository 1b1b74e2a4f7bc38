#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tavelund::Utility {

class CryptographyUtility {
public:
    // RFC 1321 digest as 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view text);
    static std::string MD5(std::span<const uint8_t> bytes);
};

} // namespace Tavelund::Utility
