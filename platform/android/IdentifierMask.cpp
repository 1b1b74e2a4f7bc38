/*
 * Turns "abcde" into "abcd****" but "abcd" into "****", since four characters would otherwise
 * appear whole.
 */
#include "platform/android/IdentifierMask.h"

namespace android {

std::string MaskIdentifier(std::string_view identifier)
{
    constexpr size_t Shown = 4;
    if (identifier.empty()) return {};
    if (identifier.size() <= Shown) return "****";
    return std::string(identifier.substr(0, Shown)) + "****";
}

} // namespace android
