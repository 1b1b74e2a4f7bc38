/*
 * Computes character sizes from fixed metrics and a coverage test; the style does not affect the
 * result.
 */
#include "platform/engine/ui/Font.h"

#include "base/Utf8.h"

namespace engine {

namespace {

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::optional<CharacterInfo> Font::GetCharacterInfo(char32_t character, int size, FontStyle) const
{
    if (!HasCharacter(character)) return std::nullopt;
    // Only U+0020 gets the space advance. The ideographic space U+3000 counts as wide, so a base
    // advance of 8 gives 16.
    int advance = character == U' ' ? metrics_.spaceAdvance : metrics_.advance * (IsWide(character) ? 2 : 1);
    int height = metrics_.glyphHeight;
    // Multiplying before dividing keeps precision in integers: advance 8 at size 24 with font size
    // 16 gives 192 / 16 = 12. Fractions are dropped.
    if (metrics_.dynamic && size > 0 && metrics_.fontSize > 0) {
        advance = advance * size / metrics_.fontSize;
        height = height * size / metrics_.fontSize;
    }
    return CharacterInfo { advance, height };
}

bool Font::RequestCharactersInTexture(std::string_view text, int, FontStyle) const
{
    for (char32_t character : base::DecodeUtf8(text)) {
        if (!HasCharacter(character)) return false;
    }
    return true;
}

} // namespace engine
