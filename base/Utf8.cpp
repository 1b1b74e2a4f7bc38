/*
 * Converts between UTF-8 and code points. DecodeAt reads one sequence and says how many bytes it
 * used; ForEachCodePoint steps through a text by that length, and decoding, validating and
 * counting are visitors on top of it, so they agree on where a bad sequence ends. Encoding goes
 * the other way through AppendUtf8.
 */
#include "base/Utf8.h"

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t value;
    size_t length; // bytes consumed; an invalid subpart is consumed as one replacement
    // Tells a replaced sequence from a well-formed U+FFFD, which has the same value.
    bool valid;
};

// The bounds of the second byte exclude overlong forms, surrogates and values past U+10FFFF
// right at the point where the sequence goes wrong.
CodePoint DecodeAt(std::string_view text, size_t pos)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn into huge unsigned
    // values.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    if (lead < 0x80) return { lead, 1, true };

    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    char32_t value = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the invalid case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return { kReplacement, 1, false };
    }

    for (size_t i = 1; i < length; ++i) {
        // Consumes just the bytes that fitted: E2 82 at the end of the text gives one replacement
        // of length 2.
        if (pos + i >= text.size()) return { kReplacement, i, false };
        const unsigned next = byte(pos + i);
        if (next < low || next > high) return { kReplacement, i, false };
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return { value, length, true };
}

template<class Visit> void ForEachCodePoint(std::string_view text, Visit&& visit)
{
    for (size_t pos = 0; pos < text.size();) {
        const CodePoint cp = DecodeAt(text, pos);
        // A visitor returns false to stop early.
        if (!visit(cp)) return;
        pos += cp.length;
    }
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    ForEachCodePoint(text, [&](const CodePoint& cp) {
        out.push_back(cp.value);
        return true;
    });
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    const auto put = [&](unsigned bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t codePoint : text)
        AppendUtf8(out, codePoint);
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    bool valid = true;
    // The assignment is also the return value, so the walk ends at the first bad sequence; empty
    // text is valid.
    ForEachCodePoint(text, [&](const CodePoint& cp) { return valid = cp.valid; });
    return valid;
}

size_t CodePointCount(std::string_view text)
{
    size_t count = 0;
    ForEachCodePoint(text, [&](const CodePoint&) { return ++count, true; });
    return count;
}

} // namespace base
