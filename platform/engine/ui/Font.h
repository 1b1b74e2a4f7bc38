#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Glyph information of one character, in font units.
struct CharacterInfo {
    int advance = 0;
    int glyphHeight = 0;
};

struct FontMetrics {
    int fontSize = 16;
    float lineHeight = 18.0f;
    int advance = 8;
    int spaceAdvance = 4;
    int glyphHeight = 12;
    bool dynamic = false;
};

// A font with fixed advances: nothing is drawn, so every character the font covers has the same
// advance and height (doubled advance for wide East Asian characters), scaled by the requested
// size for a dynamic font.
class Font {
public:
    Font(std::string name, std::function<bool(char32_t)> hasCharacter, FontMetrics metrics = FontMetrics())
        : name_(std::move(name)), hasCharacter_(std::move(hasCharacter)), metrics_(metrics)
    {
    }

    const std::string& Name() const { return name_; }
    bool HasCharacter(char32_t character) const { return hasCharacter_ && hasCharacter_(character); }
    bool Dynamic() const { return metrics_.dynamic; }
    int FontSize() const { return metrics_.fontSize; }
    float LineHeight() const { return metrics_.lineHeight; }

    // None for a character the font does not cover. `size` 0 means the font's own size.
    std::optional<CharacterInfo> GetCharacterInfo(
        char32_t character, int size = 0, FontStyle style = FontStyle::Normal) const;
    // Whether every character of the UTF-8 text is covered.
    bool RequestCharactersInTexture(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal) const;

private:
    std::string name_;
    std::function<bool(char32_t)> hasCharacter_;
    FontMetrics metrics_;
};

} // namespace engine
