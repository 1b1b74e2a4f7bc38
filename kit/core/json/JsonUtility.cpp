/*
 * Handles JSON at the level of plain text: escaping strings, checking number syntax, indenting
 * compact text and formatting floating-point values. Escaping copies runs of plain ASCII whole and
 * decodes the rest one UTF-8 sequence at a time, so that format and separator characters can be
 * told from ordinary letters. No state is kept between calls.
 */
#include "kit/core/json/JsonUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tavelund::Serialization::Json {

namespace {

// Everything listed lies at or below U+FFFF, so AppendUnicodeEscape needs just four digits and no
// surrogate pair. Higher code points stay as UTF-8.
bool NeedsUnicodeEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x600 && c <= 0x604) || c == 0x70F ||
        c == 0x17B4 || c == 0x17B5 || (c >= 0x200C && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
        (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF);
}

// Length of the UTF-8 sequence at `at` and its code point; 1 and U+FFFD for a broken one.
size_t DecodeAt(std::string_view text, size_t at, char32_t& codePoint)
{
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        codePoint = byte;
        return 1;
    }
    size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    // A stray continuation byte has length 0, and no valid sequence starts above F4.
    if (length == 0 || byte > 0xF4 || at + length > text.size()) {
        codePoint = 0xFFFD;
        return 1;
    }
    // Keeps the value bits of the lead byte: for C3 A9 that is C3 & 1F = 3, and the loop then
    // makes (3 << 6) | 0x29 = 0xE9.
    char32_t value = byte & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            codePoint = 0xFFFD;
            // Gives up just one byte, because the next may begin a valid sequence.
            return 1;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so this overlong form is rejected.
    static constexpr char32_t minimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
    bool invalid = value < minimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF);
    codePoint = invalid ? 0xFFFD : value;
    return invalid ? 1 : length;
}

void AppendUnicodeEscape(std::string& out, char32_t c)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(c >> shift) & 0xF];
}

// Printable ASCII that is written as it is.
bool IsPlain(char c)
{
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

} // namespace

void JsonUtility::AppendEscaped(std::string& out, std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        size_t plainEnd = at;
        while (plainEnd < text.size() && IsPlain(text[plainEnd]))
            ++plainEnd;
        out.append(text.data() + at, plainEnd - at);
        at = plainEnd;
        if (at == text.size()) break;
        char c = text[at];
        switch (c) {
        case '\b':
            out += "\\b";
            ++at;
            continue;
        case '\t':
            out += "\\t";
            ++at;
            continue;
        case '\n':
            out += "\\n";
            ++at;
            continue;
        case '\f':
            out += "\\f";
            ++at;
            continue;
        case '\r':
            out += "\\r";
            ++at;
            continue;
        case '"':
            out += "\\\"";
            ++at;
            continue;
        case '\\':
            out += "\\\\";
            ++at;
            continue;
        default:
            break;
        }
        char32_t codePoint;
        size_t length = DecodeAt(text, at, codePoint);
        // A byte that starts no valid sequence goes out as it is: the reader takes it back unchanged,
        // where a replacement character would merge different keys.
        bool broken = codePoint == 0xFFFD && length == 1 && static_cast<unsigned char>(c) >= 0x80;
        if (!broken && NeedsUnicodeEscape(codePoint))
            AppendUnicodeEscape(out, codePoint);
        else
            out.append(text.substr(at, length));
        at += length;
    }
}

std::string JsonUtility::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

// Follows the number grammar part by part and succeeds only if the whole text is used up. In 01
// the zero completes the integer part and the 1 is left over, so it fails.
bool JsonUtility::IsValidJsonNumber(std::string_view text)
{
    size_t i = 0;
    // Moves i past the digits as well as counting them, so a call inside a condition also consumes
    // them.
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (i >= text.size() || text[i] < '1' || text[i] > '9' || digits() == 0)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// Works character by character without checking the syntax. White space outside strings is copied
// as it stands, so the input should be compact.
std::string JsonUtility::PrettyPrintJson(std::string_view json)
{
    std::string out;
    out.reserve(json.size() * 2);
    int indent = 0;
    bool inString = false;
    size_t backslashes = 0;
    auto newLine = [&] {
        out += '\n';
        // A surplus closing bracket takes indent below zero, which the cast would turn into a huge
        // count without the clamp.
        out.append(static_cast<size_t>(std::max(indent, 0)), '\t');
    };
    for (char c : json) {
        if (inString) {
            out += c;
            // A quote closes the string after an even run of backslashes: in "a\\" the two form
            // one escaped backslash, so the last quote is the end.
            if (c == '"' && backslashes % 2 == 0) inString = false;
            backslashes = c == '\\' ? backslashes + 1 : 0;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            backslashes = 0;
            out += c;
            break;
        case '{':
        case '[':
            out += c;
            ++indent;
            newLine();
            break;
        case '}':
        case ']':
            --indent;
            newLine();
            out += c;
            break;
        case ',':
            out += c;
            newLine();
            break;
        case ':':
            out += ": ";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

std::string JsonUtility::NumberText(double value, bool singlePrecision)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value.
    // Casting to float first makes that hold for single precision, so 0.1f yields the digit 1 and
    // not its longer double form.
    auto result = singlePrecision
        ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    auto e = text.find('e');
    char digitBuffer[32];
    size_t count = 0;
    for (char c : text.substr(0, e)) {
        if (c != '.') digitBuffer[count++] = c;
    }
    auto exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // One digit is always kept, so zero still has a digit to print.
    while (count > 1 && digitBuffer[count - 1] == '0')
        --count;
    std::string_view digits(digitBuffer, count);

    std::string out;
    out.reserve(32);
    if (negative) out += '-';
    // In double precision 1e15 becomes 1E+15, while 123456789012345, with exponent 14, keeps its
    // plain digits.
    int threshold = singlePrecision ? 7 : 15;
    if (exponent >= threshold || exponent < -5) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        // The exponent has at least two digits, as in 1E+07.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        // For 0.0025 the digits are 25 and the exponent is -3, so two zeros go between the point
        // and the digits.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // 1200 has digits 12 and exponent 3, so two zeros fill it up to four places; 12.5 has digits
    // 125 and exponent 1, so the point goes after the second.
    auto integerDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
        return out;
    }
    out += digits.substr(0, integerDigits);
    out += '.';
    out += digits.substr(integerDigits);
    return out;
}

} // namespace Tavelund::Serialization::Json
