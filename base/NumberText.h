#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Invariant number text, independent of the process locale. Parsing is strict: the whole text
// must be the number, with no whitespace and no leading '+'. NaN and infinities are printed
// ("nan", "inf", "-inf") but never parsed, nor are values out of the type's range, so a
// damaged file cannot slip a non-finite value into the game.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);

// Shortest text that parses back to the same value.
std::string ToText(double value);
std::string ToText(float value);
std::string ToText(int64_t value);

// Any other integer type, so ToText(int) or ToText(size_t) is not ambiguous.
template<std::integral I>
requires(!std::same_as<I, bool> && !std::same_as<I, int64_t>) std::string ToText(I value)
{
    return std::to_string(value);
}

// Fixed notation with `digits` decimals (0 if negative), correctly rounded.
std::string ToFixed(double value, int digits);

} // namespace base
