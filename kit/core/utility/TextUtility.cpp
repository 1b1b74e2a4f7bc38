/*
 * Changes the letter case of UTF-8 text with ICU and tests text for right-to-left characters.
 * ToCase picks the conversion; each one other than Raw decodes to UTF-16, maps the letters and
 * encodes back. ICU has no sentence case here, so that one is put together by hand: trim, cut at
 * the delimiter, recase each piece and join them again. The right-to-left test validates the
 * encoding first and then stops at the first match.
 */
#include "kit/core/utility/TextUtility.h"

#include "base/Utf8.h"
#include "kit/core/logging/Exceptions.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <stdexcept>

namespace Tavelund::Utility {

namespace {

icu::Locale LocaleOf(std::string_view culture)
{
    if (culture.empty()) return icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(culture.data(), static_cast<int32_t>(culture.size())), status);
    // A culture that is not a well-formed language tag is tried as an ICU locale ID, so a bad name
    // still gives a locale instead of an error.
    return U_FAILURE(status) ? icu::Locale(std::string(culture).c_str()) : locale;
}

icu::UnicodeString FromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool IsSpaceAt(const icu::UnicodeString& text, int32_t index)
{
    return u_isUWhiteSpace(text.char32At(index));
}

icu::UnicodeString TrimWhiteSpace(const icu::UnicodeString& text)
{
    int32_t start = 0;
    int32_t end = text.length();
    // Indexes count UTF-16 units, so moveIndex32 is used to step over a surrogate pair as one
    // character and never cut it in half.
    while (start < end && IsSpaceAt(text, start))
        start = text.moveIndex32(start, 1);
    while (end > start && IsSpaceAt(text, text.moveIndex32(end, -1)))
        end = text.moveIndex32(end, -1);
    return icu::UnicodeString(text, start, end - start);
}

// Leading white space kept, first letter upper-cased, the rest lower-cased.
icu::UnicodeString SentenceCasePiece(const icu::UnicodeString& piece, const icu::Locale& locale)
{
    int32_t first = 0;
    while (first < piece.length() && IsSpaceAt(piece, first))
        first = piece.moveIndex32(first, 1);
    // A piece of nothing but white space is dropped while its delimiter stays, so "a. .b" becomes
    // "A..B".
    if (first >= piece.length()) return {};
    int32_t afterFirst = piece.moveIndex32(first, 1);
    icu::UnicodeString head(piece, first, afterFirst - first);
    icu::UnicodeString rest(piece, afterFirst);
    icu::UnicodeString result(piece, 0, first);
    result += head.toUpper(locale);
    result += rest.toLower(locale);
    return result;
}

} // namespace

std::string TextUtility::ToUpper(std::string_view text, std::string_view culture)
{
    // The culture matters even for plain letters: under "tr-TR" an "i" becomes a dotted capital
    // "İ". The length can change too, as "ß" becomes "SS".
    return ToUtf8(FromUtf8(text).toUpper(LocaleOf(culture)));
}

std::string TextUtility::ToLower(std::string_view text, std::string_view culture)
{
    return ToUtf8(FromUtf8(text).toLower(LocaleOf(culture)));
}

std::string TextUtility::ToCase(std::string_view text, TextCaseFormat format, std::string_view culture)
{
    switch (format) {
    case TextCaseFormat::Raw:
        return std::string(text);
    case TextCaseFormat::UpperCase:
        return ToUpper(text, culture);
    case TextCaseFormat::LowerCase:
        return ToLower(text, culture);
    case TextCaseFormat::SentenceCase:
        return ToSentenceCase(text, '.', culture);
    case TextCaseFormat::TitleCase:
        return ToTitleCase(text, culture);
    }
    // Each named format returns above, so just a value cast from outside the enumeration gets
    // here. With no default label, compilers can warn about an enumerator left out of the switch.
    throw std::out_of_range("Unsupported TextCaseFormat");
}

std::string TextUtility::ToSentenceCase(std::string_view text, char delimiter, std::string_view culture)
{
    if (text.empty()) return {};
    icu::UnicodeString trimmed = TrimWhiteSpace(FromUtf8(text));
    if (trimmed.isEmpty()) return {};
    icu::Locale locale = LocaleOf(culture);
    // Going through unsigned char keeps a byte above 0x7F from being sign-extended: 0xE9 becomes
    // 0x00E9, not 0xFFE9.
    auto separator = static_cast<char16_t>(static_cast<unsigned char>(delimiter));
    bool endsWithDelimiter = trimmed.endsWith(icu::UnicodeString(separator));

    std::vector<icu::UnicodeString> pieces;
    int32_t start = 0;
    for (int32_t at = trimmed.indexOf(separator); at >= 0; at = trimmed.indexOf(separator, start)) {
        pieces.emplace_back(trimmed, start, at - start);
        start = at + 1;
    }
    pieces.emplace_back(trimmed, start);
    // A closing delimiter leaves an empty last piece, which is dropped because the loop below then
    // puts a delimiter after every piece. "hi. YOU." is cut into "hi", " YOU" and "", and comes
    // out as "Hi. You.".
    if (endsWithDelimiter) pieces.pop_back();

    icu::UnicodeString result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result += SentenceCasePiece(pieces[i], locale);
        if (endsWithDelimiter || i + 1 < pieces.size()) result += separator;
    }
    return ToUtf8(result);
}

std::string TextUtility::ToTitleCase(std::string_view text, std::string_view culture)
{
    icu::UnicodeString lower = FromUtf8(text).toLower(LocaleOf(culture));
    // Without a break iterator ICU makes its own to find the words: "hELLO wORLD" is lowered to
    // "hello world" and then becomes "Hello World".
    return ToUtf8(lower.toTitle(nullptr, icu::Locale::getDefault()));
}

std::string TextUtility::GetNonWrappedVisualStringFromBdiString(
    std::string_view text, bool, TextCaseFormat format, std::string_view culture)
{
    return ToCase(text, format, culture);
}

bool TextUtility::IsCharacterRAndAlCat(char32_t codePoint)
{
    // Code points outside this range are answered without a property lookup. "A" (0x41) stops
    // here, while Hebrew alef (0x5D0) goes on and is found to be right-to-left.
    if (codePoint < 0x5BE || codePoint > 0x10B7F) return false;
    auto direction = u_charDirection(static_cast<UChar32>(codePoint));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text)
{
    if (text.empty()) return false;
    if (!base::IsValidUtf8(text)) {
        std::string dump;
        for (unsigned char byte : text) {
            // Room for two digits and the terminator; the byte is unsigned, so 0xC3 prints as "C3"
            // without sign extension.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", byte);
            dump += (dump.empty() ? "" : " ") + std::string(hex);
        }
        Exceptions::Throw(std::runtime_error("Exception in Right-To-Left text validation.\nOriginal string:\n" +
            std::string(text) + "\nHex string dump:\n" + dump + "\nInner exception:\nThe text is not valid UTF-8"));
        // Reached when Exceptions::Throw returns; text that cannot be decoded then counts as not
        // right-to-left.
        return false;
    }
    for (char32_t codePoint : base::DecodeUtf8(text)) {
        if (IsCharacterRAndAlCat(codePoint)) return true;
    }
    return false;
}

} // namespace Tavelund::Utility
