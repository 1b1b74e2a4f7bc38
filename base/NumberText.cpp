/*
 * Converts numbers to and from text with std::from_chars and std::to_chars. The typed functions
 * choose an instantiation of Parse or Print; a refused text comes back as nullopt, not as an
 * exception.
 */
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace base {

namespace {

template<class N> std::optional<N> Parse(std::string_view text)
{
    N value {};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading stops at the first character that doesn't fit, so "12x" gives 12 without an error
    // and only the end check refuses it.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<N>) {
        // from_chars accepts "inf" and "nan" as valid doubles, so they need a test of their own.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template<class N> std::string Print(N value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error; // 64 characters hold any shortest form
    // to_chars writes no terminator; end marks the length.
    return std::string(buffer, end);
}

} // namespace

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text)
{
    return Parse<int64_t>(text);
}
std::optional<int32_t> ParseInt32(std::string_view text)
{
    return Parse<int32_t>(text);
}

std::string ToText(double value)
{
    return Print(value);
}
std::string ToText(float value)
{
    return Print(value);
}
std::string ToText(int64_t value)
{
    return Print(value);
}

std::string ToFixed(double value, int digits)
{
    digits = digits < 0 ? 0 : digits;
    // The integer part of the largest double has 309 digits.
    std::string text(size_t(320) + size_t(digits), '\0');
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, digits);
    (void)error;
    // Drops the unused tail: 1.5 with 2 digits writes "1.50" into 322 characters and keeps 4.
    text.resize(size_t(end - text.data()));
    return text;
}

} // namespace base
