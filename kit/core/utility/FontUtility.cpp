/*
 * Chooses a font that can draw a whole text, with one shared default as the fallback. ValidateText
 * decodes the text and asks FontHasCharacter about each character until one is missing. The
 * default is made on first request, and one mutex guards both its creation and its replacement.
 * Callers share ownership, so a font already handed out survives a later SetDefaultFont.
 */
#include "kit/core/utility/FontUtility.h"

#include "base/Utf8.h"
#include "kit/core/logging/Log.h"

#include <mutex>

namespace Tavelund::Utility {

namespace {

std::mutex defaultMutex;
std::shared_ptr<const Font> defaultFont;

} // namespace

std::shared_ptr<const Font> FontUtility::DefaultFont()
{
    std::lock_guard lock(defaultMutex);
    if (!defaultFont) // the engine's built-in font: headless, it covers everything
        defaultFont = std::make_shared<Font>("Arial.ttf", [](char32_t) { return true; });
    return defaultFont;
}

void FontUtility::SetDefaultFont(std::shared_ptr<const Font> font)
{
    std::lock_guard lock(defaultMutex);
    // After a null is set, the next DefaultFont call builds the built-in font again.
    defaultFont = std::move(font);
}

bool FontUtility::FontHasCharacter(const Font& font, char32_t character)
{
    switch (character) {
    case U'\t':
    case U'\n':
    case U'\r':
    case 0x7F:
    case 0xA0:
    case 0x2019:
    // Direction marks are never drawn, so no font lacks them.
    case 0x200E:
    case 0x200F:
    case 0x061C:
        return true;
    default:
        return font.HasCharacter(character);
    }
}

std::shared_ptr<const Font> FontUtility::ValidateText(const std::shared_ptr<const Font>& font, std::string_view text)
{
    if (!font) return DefaultFont();
    for (char32_t character : base::DecodeUtf8(text)) {
        if (!FontHasCharacter(*font, character)) {
            std::string glyph;
            base::AppendUtf8(glyph, character);
            Logging::Log::WarningFormat(
                "Unsupported character {0} ({1}) in text \"{2}\"", glyph, static_cast<uint32_t>(character), text);
            // The first miss ends the scan, so a text logs one warning at the most. The default
            // font is returned without being checked against the text.
            return DefaultFont();
        }
    }
    return font;
}

} // namespace Tavelund::Utility
