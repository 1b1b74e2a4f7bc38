#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

// What the kit asks of a type at compile time: list and dictionary tests, element types and
// default values.
namespace Tavelund::Utility {

namespace detail {

template<class T> struct ListTraits : std::false_type {
};
template<class U, class A> struct ListTraits<std::vector<U, A>> : std::true_type {
    using Element = U;
};
template<class U, class A> struct ListTraits<std::list<U, A>> : std::true_type {
    using Element = U;
};
template<class U, class A> struct ListTraits<std::deque<U, A>> : std::true_type {
    using Element = U;
};
template<class U, size_t N> struct ListTraits<std::array<U, N>> : std::true_type {
    using Element = U;
};
template<class U, size_t N> struct ListTraits<U[N]> : std::true_type {
    using Element = U;
};

template<class T> struct DictionaryTraits : std::false_type {
};
template<class K, class V, class C, class A> struct DictionaryTraits<std::map<K, V, C, A>> : std::true_type {
};
template<class K, class V, class H, class E, class A>
struct DictionaryTraits<std::unordered_map<K, V, H, E, A>> : std::true_type {
};

} // namespace detail

// An array or a list.
template<class T> inline constexpr bool IsListOrArray = detail::ListTraits<std::remove_cv_t<T>>::value;

template<class T> inline constexpr bool IsDictionary = detail::DictionaryTraits<std::remove_cv_t<T>>::value;

template<class T> struct ArrayElementTypeOf {
    static_assert(IsListOrArray<T>, "Give type is not an array type");
    using Type = typename detail::ListTraits<std::remove_cv_t<T>>::Element;
};

// The element type of an array or list.
template<class T> using ArrayTypeElementType = typename ArrayElementTypeOf<T>::Type;

// Null for pointers, the zero value for every other type.
template<class T> T GetDefaultValue()
{
    static_assert(std::is_default_constructible_v<T>, "The default value of this type cannot be retrieved");
    return T {};
}

} // namespace Tavelund::Utility
