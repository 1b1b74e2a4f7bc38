#pragma once

#include "kit/core/utility/Font.h"

#include <memory>
#include <string_view>

namespace Tavelund::Utility {

class FontUtility {
public:
    // The fallback font: the built-in "Arial.ttf" unless another one is set.
    static std::shared_ptr<const Font> DefaultFont();
    static void SetDefaultFont(std::shared_ptr<const Font> font);

    // Tab, line feed, carriage return, U+007F, U+00A0, U+2019 and the direction marks U+200E,
    // U+200F and U+061C pass whatever the font.
    static bool FontHasCharacter(const Font& font, char32_t character);
    // The font when it has every character of the text, else the default font (with a warning).
    static std::shared_ptr<const Font> ValidateText(const std::shared_ptr<const Font>& font, std::string_view text);
};

} // namespace Tavelund::Utility
