/*
 * Turns format arguments into text and hands them, in order, to the placeholder expansion. The
 * conversion is chosen at compile time from the argument's type.
 */
#pragma once

#include "base/NumberText.h"

#include <concepts>
#include <exception>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavelund::Logging {

// Invariant text of a format argument.
template<class T> std::string ToLogText(const T& value)
{
    // Order matters: bool and char are integral types too, so they are tested before the integer
    // branch. Enums print as their number. Unsigned values avoid the cast to int64_t, which would
    // turn large ones negative.
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, value);
    else if constexpr (std::is_enum_v<T>)
        return base::ToText(static_cast<int64_t>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return base::ToText(value);
    else if constexpr (std::is_integral_v<T>)
        return std::is_signed_v<T> ? base::ToText(static_cast<int64_t>(value)) : std::to_string(value);
    else if constexpr (std::is_base_of_v<std::exception, T>)
        return value.what();
    else {
        // Other types need a stream operator. The classic locale keeps digit grouping and decimal
        // marks independent of the global locale.
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << value;
        return stream.str();
    }
}

// Fills "{0}", "{1}", ... with the arguments; "{{" and "}}" stand for braces.
std::string FormatText(std::string_view format, const std::vector<std::string>& arguments);

// Every argument is converted, even one no placeholder uses. Without arguments, doubled braces are
// still reduced to single ones.
template<class... A> std::string Format(std::string_view format, const A&... arguments)
{
    return FormatText(format, std::vector<std::string> { ToLogText(arguments)... });
}

} // namespace Tavelund::Logging
