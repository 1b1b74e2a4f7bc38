#include "kit/core/utility/CryptographyUtility.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Tavelund::Utility {

std::string CryptographyUtility::MD5(std::string_view text)
{
    return MD5(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string CryptographyUtility::MD5(std::span<const uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

} // namespace Tavelund::Utility
