#pragma once

#include "kit/core/utility/TextCaseFormat.h"

#include <string>
#include <string_view>

namespace Tavelund::Utility {

// Case conversion by culture (a BCP 47 tag such as "tr-TR"; empty means the current culture)
// and the right-to-left test used by localisation. Texts are UTF-8.
class TextUtility {
public:
    // Throws std::out_of_range "Unsupported TextCaseFormat" for a value outside the enumeration.
    static std::string ToCase(std::string_view text, TextCaseFormat format, std::string_view culture = {});
    static std::string ToSentenceCase(std::string_view text, char delimiter = '.', std::string_view culture = {});
    static std::string ToTitleCase(std::string_view text, std::string_view culture = {});
    static std::string ToUpper(std::string_view text, std::string_view culture = {});
    static std::string ToLower(std::string_view text, std::string_view culture = {});

    // Case only: the right-to-left flag does not change the text.
    static std::string GetNonWrappedVisualStringFromBdiString(
        std::string_view text, bool rightToLeft, TextCaseFormat format, std::string_view culture = {});

    static bool IsAnyCharacterRightToLeft(std::string_view text);
    // Bidirectional class R or AL.
    static bool IsCharacterRAndAlCat(char32_t codePoint);
};

} // namespace Tavelund::Utility
