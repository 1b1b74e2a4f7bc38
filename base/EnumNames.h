/*
 * Maps enumeration values to names and back through two parallel arrays, where index i holds one
 * pair. The Make functions fill them from a list whose length becomes N, and lookups scan from the
 * front. Everything is constexpr, so a table can be built at compile time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace base {

// The names of an enumeration's values, both ways: for logs, traces and text formats.
// Made with MakeEnumNames (value and name pairs) or NumberedEnumNames (values 0, 1, 2, ...).
template<class E, std::size_t N> class EnumNames {
public:
    constexpr EnumNames(const std::array<E, N>& values, const std::array<std::string_view, N>& names)
        : values_(values), names_(names)
    {
    }

    constexpr std::optional<std::string_view> Name(E value) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (values_[i] == value) return names_[i];
        return std::nullopt;
    }

    constexpr std::optional<E> Value(std::string_view name) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (names_[i] == name) return values_[i];
        return std::nullopt;
    }

    // In the order they were listed.
    constexpr std::span<const E, N> Values() const { return values_; }

private:
    std::array<E, N> values_;
    // Views only: the characters must outlive the table, as string literals do.
    std::array<std::string_view, N> names_;
};

template<class E, std::size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const std::pair<E, std::string_view> (&entries)[N])
{
    std::array<E, N> values {};
    std::array<std::string_view, N> names {};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = entries[i].first;
        names[i] = entries[i].second;
    }
    return { values, names };
}

template<class E, std::size_t N> constexpr EnumNames<E, N> NumberedEnumNames(const std::string_view (&names)[N])
{
    std::array<E, N> values {};
    std::array<std::string_view, N> listed {};
    for (std::size_t i = 0; i < N; ++i) {
        // The position is the value: { "a", "b" } makes "b" the name of 1, so names must follow
        // the enumeration's order without gaps.
        values[i] = static_cast<E>(i);
        listed[i] = names[i];
    }
    return { values, listed };
}

} // namespace base
