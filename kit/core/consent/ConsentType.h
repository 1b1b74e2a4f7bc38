/*
 * Defines the consent types as bit flags, with the operators that combine and test them, so one
 * value can carry several types.
 */
#pragma once

#include "kit/core/json/JsonEnum.h"

#include <array>
#include <cstdint>
#include <string>

namespace Tavelund::Privacy {

// Flags: one bit per single type of consent.
enum class ConsentType : int32_t {
    None = 0,
    PrivacyPolicy = 1,
    Analytics = 2,
    Profiling = 4,
    AdvertisingIdentifier = 8,
    Over16YearsOld = 16,
    // The five bits together: 1 + 2 + 4 + 8 + 16 = 31. A new type must also go in here, in
    // SingleConsentTypes and in the name table.
    All = 31,
};

constexpr ConsentType operator|(ConsentType a, ConsentType b)
{
    return static_cast<ConsentType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ConsentType operator&(ConsentType a, ConsentType b)
{
    return static_cast<ConsentType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ConsentType operator~(ConsentType a)
{
    // Sets the bits outside All as well, so the result serves as a mask for & and not as a list of
    // types.
    return static_cast<ConsentType>(~static_cast<int32_t>(a));
}
constexpr ConsentType& operator|=(ConsentType& a, ConsentType b)
{
    return a = a | b;
}
constexpr bool SharesBit(ConsentType a, ConsentType b)
{
    return (a & b) != ConsentType::None;
}
// True when no bit of `types` lies outside `mask`: 3 covers 2 but not 6, since 6 & ~3 leaves 4.
// None is covered by every mask.
constexpr bool Covers(ConsentType mask, ConsentType types)
{
    return (types & ~mask) == ConsentType::None;
}

// The five single types in ascending order.
inline constexpr std::array<ConsentType, 5> SingleConsentTypes { ConsentType::PrivacyPolicy, ConsentType::Analytics,
    ConsentType::Profiling, ConsentType::AdvertisingIdentifier, ConsentType::Over16YearsOld };

constexpr bool IsSingleConsentType(ConsentType type)
{
    for (auto single : SingleConsentTypes) {
        if (single == type) return true;
    }
    return false;
}

// The member name; a combination is its names joined by ", " in ascending order.
std::string ToString(ConsentType type);

const Serialization::Json::EnumMembers<ConsentType>& DescribeJsonEnum(ConsentType);

} // namespace Tavelund::Privacy
