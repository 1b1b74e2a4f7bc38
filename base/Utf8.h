#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Each ill-formed sequence (bad lead or continuation byte, overlong form, surrogate, beyond
// U+10FFFF, cut short) decodes to one U+FFFD per maximal invalid subpart; encoding writes
// U+FFFD for code points that cannot be encoded.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
// The length DecodeUtf8 would return.
size_t CodePointCount(std::string_view text);

} // namespace base
