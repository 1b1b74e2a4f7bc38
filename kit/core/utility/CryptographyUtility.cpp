#include "kit/core/utility/CryptographyUtility.h"

#include <md5.h>

namespace Tavelund::Utility {

std::string CryptographyUtility::MD5(std::string_view text)
{
    return MD5(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The small digest library rather than a TLS one: loading that costs every program's start.
std::string CryptographyUtility::MD5(std::span<const uint8_t> bytes)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(bytes.data(), bytes.size(), hex);
    return std::string(hex, MD5_DIGEST_STRING_LENGTH - 1);
}

} // namespace Tavelund::Utility
