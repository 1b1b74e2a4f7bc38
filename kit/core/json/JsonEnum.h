/*
 * Looks up enumeration members by value or by name in the table that DescribeJsonEnum supplies for
 * the type.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tavelund::Serialization::Json {

// Member names of an enumeration, returned by a `DescribeJsonEnum(E)` function found by
// argument-dependent lookup. `asString` writes the members by name everywhere.
template<class E> struct EnumMembers {
    std::vector<std::pair<E, std::string>> members;
    bool asString = false;
};

// Holds when E is an enumeration with a DescribeJsonEnum overload; the helpers below test it at
// compile time, so undescribed types still build.
template<class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        DescribeJsonEnum(e)
        } -> std::convertible_to<const EnumMembers<E>&>;
};

// The E {} argument only selects the overload. The first match wins when two names share a value,
// and an unlisted value gives none.
template<class E> std::optional<std::string> EnumName(E value)
{
    if constexpr (DescribedEnum<E>) {
        for (const auto& [member, name] : DescribeJsonEnum(E {}).members) {
            if (member == value) return name;
        }
    }
    return std::nullopt;
}

// Names must match exactly, including case.
template<class E> std::optional<E> EnumFromName(std::string_view name)
{
    if constexpr (DescribedEnum<E>) {
        for (const auto& [member, memberName] : DescribeJsonEnum(E {}).members) {
            if (memberName == name) return member;
        }
    }
    return std::nullopt;
}

template<class E> bool EnumWrittenAsString()
{
    if constexpr (DescribedEnum<E>) return DescribeJsonEnum(E {}).asString;
    return false;
}

} // namespace Tavelund::Serialization::Json
