#pragma once

#include <cstdint>

namespace Tavelund::Logging {

// Severity flags; filters are masks of them.
enum class Severity : int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

// The default filter: the largest 32-bit signed value, which passes every severity.
inline constexpr Severity PassAllFilter = static_cast<Severity>(2147483647);

constexpr Severity operator|(Severity a, Severity b)
{
    return static_cast<Severity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool Accepts(Severity filter, Severity severity)
{
    return (static_cast<int32_t>(filter) & static_cast<int32_t>(severity)) != 0;
}

} // namespace Tavelund::Logging
