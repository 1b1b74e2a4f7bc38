/*
 * Expands numbered placeholders in one left-to-right pass. Inserted arguments are not scanned
 * again, so braces inside them stay as they are.
 */
#include "kit/core/logging/LogFormat.h"

namespace Tavelund::Logging {

std::string FormatText(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested first, so "{{0}}" yields "{0}" and not the argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c == '{') {
            auto close = format.find('}', i);
            auto index =
                close == std::string_view::npos ? std::nullopt : base::ParseInt32(format.substr(i + 1, close - i - 1));
            // A missing, negative or out-of-range index leaves the placeholder as written: "{2}"
            // with two arguments stays "{2}".
            if (index && *index >= 0 && static_cast<size_t>(*index) < arguments.size()) {
                text += arguments[static_cast<size_t>(*index)];
                // The loop's own increment then steps past the closing brace.
                i = close;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace Tavelund::Logging
