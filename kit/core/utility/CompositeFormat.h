#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Utility {

// A format text the values cannot fill: a bad placeholder, an index past the values, or a
// lone brace.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Standard composite formatting of string values: "{n}", "{n,align}" (right-aligned when
// positive, left-aligned when negative) and "{n:fmt}" (a format text, which strings ignore);
// "{{" and "}}" stand for braces. Throws FormatException.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values);

} // namespace Tavelund::Utility
