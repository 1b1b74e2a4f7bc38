/*
 * Fills numbered placeholders in a format text with ready-made strings. CompositeFormat copies
 * ordinary characters and doubled braces itself and leaves each single opening brace to
 * AppendPlaceholder, which appends the padded value and reports where to continue. Malformed text
 * or an index without a value throws FormatException.
 */
#include "kit/core/utility/CompositeFormat.h"

#include "base/NumberText.h"
#include "base/Utf8.h"

namespace Tavelund::Utility {

namespace {

[[noreturn]] void Fail(std::string_view format)
{
    throw FormatException("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

// The placeholder starting after the '{' at `open`; returns the position of its '}'.
size_t AppendPlaceholder(
    std::string& text, std::string_view format, size_t open, const std::vector<std::string>& values)
{
    size_t close = format.find('}', open);
    if (close == std::string_view::npos) Fail(format);
    std::string_view inside = format.substr(open + 1, close - open - 1);
    // For "{1,6:X}" the spec is "1,6" and the index text "1"; what follows the colon is ignored.
    std::string_view spec = inside.substr(0, inside.find(':'));
    std::string_view indexText = spec.substr(0, spec.find(','));
    auto trim = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        return part;
    };
    auto index = base::ParseInt32(trim(indexText));
    // The character test also refuses a sign, whatever the number parser accepts.
    if (!index || *index < 0 || indexText.find_first_not_of("0123456789 ") != std::string_view::npos) Fail(format);
    if (static_cast<size_t>(*index) >= values.size())
        throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the "
                              "argument list.");
    int alignment = 0;
    if (indexText.size() < spec.size()) {
        auto parsed = base::ParseInt32(trim(spec.substr(indexText.size() + 1)));
        if (!parsed) Fail(format);
        alignment = *parsed;
    }
    const std::string& value = values[static_cast<size_t>(*index)];
    // Counted in decoded characters, so "é", two bytes in UTF-8, takes one column.
    size_t width = base::DecodeUtf8(value).size();
    // Widened before negating, because the smallest int has no positive counterpart.
    size_t wanted = static_cast<size_t>(alignment < 0 ? -static_cast<int64_t>(alignment) : alignment);
    std::string padding(wanted > width ? wanted - width : 0, ' ');
    // For "ab", alignment 5 puts three spaces in front and -5 puts them behind.
    text += alignment > 0 ? padding + value : value + padding;
    return close;
}

} // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values)
{
    std::string text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // With the value "x", "{{{0}}}" becomes "{x}": the outer pairs each give one brace and the
        // middle is the placeholder.
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '{' && !doubled) {
            // Now at the closing brace, which the loop's own increment steps over.
            i = AppendPlaceholder(text, format, i, values);
            continue;
        }
        if (c == '}' && !doubled) Fail(format);
        text += c;
        if (c == '{' || c == '}') ++i;
    }
    return text;
}

} // namespace Tavelund::Utility
